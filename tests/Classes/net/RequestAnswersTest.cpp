// Every request that the client can send, and what the stand-in answers to it. The requests are found in the
// client's own sources: the builders of SendHandler, the request objects that features make with a type, of
// any class that derives from `Request`, and the types that a caller hands to a builder or to `sendMessage`.
// A type that the client names and neither sends there nor hears is a request that a value carries to its
// builder. Each has a row here, with the type of its reply or the reason that it goes unanswered, so that a
// builder added without its row fails, and so does a stand-in whose answers part from the table: one that
// stops answering, or one that answers what its row says it leaves alone.

#include "sample/server/Servers.h"
#include "tests/support/SampleContent.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace test {
namespace {

/// How long the stand-in has for a reply: a few of them follow a short delay, as a match being found does.
constexpr double kReplySeconds = 4;

struct Answered {
    // The key of the row. It may stand once in both tables taken together, since the first test
    // counts the rows of kAnswered and kUnanswered in one map and expects a count of 1 for each
    // type.
    uint16_t request;
    // It has to be written out, as it can't be worked out from the request. It is often the next
    // number, as 0x1002 brings 0x1003, but 0x3417 brings 0x9003 and 0x6C61 brings 0x6C51. Several
    // requests may share one reply: 0x7503, 0x7505 and 0x7506 all bring 0x7504. A reply's number
    // can also be a request in its own right: 0x5318 answers 0x5317, and is itself answered with
    // 0x5319.
    uint16_t reply;
};

// One row of the table of silences. It claims that an empty request of this type brings no packet
// at all, which is stricter than a row of Answered, where other packets may come beside the reply.
struct Unanswered {
    uint16_t request;
    // Printed when the row no longer holds, straight after the words "is answered now, where its
    // row says", so it should read well there. It is a bare pointer that the row doesn't own: the
    // rows point at string literals or share kChannelOrder, and both live as long as the program.
    const char* why;
};

/// The requests that the stand-in answers, with the type of the reply that each must bring.
const Answered kAnswered[] = {
    {0x1002, 0x1003}, {0x1004, 0x1005}, {0x1006, 0x1007}, {0x1010, 0x1011}, {0x1025, 0x1026},
    {0x1027, 0x1028}, {0x1031, 0x1032}, {0x1033, 0x1034}, {0x1035, 0x1036}, {0x1037, 0x1038},
    {0x1039, 0x103A}, {0x1041, 0x1042}, {0x1048, 0x1049}, {0x1100, 0x1101}, {0x2000, 0x2001},
    {0x2002, 0x2003}, {0x2004, 0x2005}, {0x2006, 0x2007}, {0x2008, 0x2009}, {0x200C, 0x200D},
    {0x200E, 0x200F}, {0x2026, 0x2027}, {0x2029, 0x202A}, {0x2200, 0x2201}, {0x2202, 0x2203},
    {0x2206, 0x2207}, {0x220A, 0x220B}, {0x220E, 0x220F}, {0x2210, 0x2211}, {0x2212, 0x2213},
    {0x2214, 0x2215}, {0x2500, 0x2501}, {0x2502, 0x2503}, {0x2505, 0x2506}, {0x2509, 0x250A},
    {0x250B, 0x250C}, {0x250D, 0x250E}, {0x2510, 0x2511}, {0x2513, 0x2514}, {0x2515, 0x2516},
    {0x2600, 0x2601}, {0x2602, 0x2603}, {0x2604, 0x2605}, {0x2607, 0x2608}, {0x2609, 0x260A},
    {0x260B, 0x260C}, {0x260E, 0x260F}, {0x2611, 0x2612}, {0x2613, 0x2614}, {0x2616, 0x2617},
    {0x2700, 0x2701}, {0x2702, 0x2703}, {0x2704, 0x2705}, {0x2706, 0x2707}, {0x2708, 0x2709},
    {0x270F, 0x2710}, {0x271A, 0x271B}, {0x2720, 0x2721}, {0x2722, 0x2723}, {0x2724, 0x2725},
    {0x2726, 0x2727}, {0x2728, 0x2729}, {0x272C, 0x272D}, {0x2731, 0x2732}, {0x2733, 0x2734},
    {0x2800, 0x2801}, {0x2802, 0x2803}, {0x2804, 0x2805}, {0x2808, 0x2809}, {0x280A, 0x280B},
    {0x280C, 0x280D}, {0x280F, 0x2810}, {0x2813, 0x2814}, {0x2816, 0x2817}, {0x2819, 0x2820},
    {0x2821, 0x2822}, {0x2900, 0x2901}, {0x2902, 0x2903}, {0x2905, 0x2906}, {0x2907, 0x2908},
    {0x2909, 0x290A}, {0x290B, 0x290C}, {0x290D, 0x290E}, {0x290F, 0x2910}, {0x2A00, 0x2A01},
    {0x2A02, 0x2A03}, {0x2A05, 0x2A06}, {0x2B1C, 0x2B1D}, {0x2B1E, 0x2B1F}, {0x2B2A, 0x2B2B},
    {0x2B42, 0x2B43}, {0x2B44, 0x2B45}, {0x2B46, 0x2B47}, {0x2B52, 0x2B53}, {0x2B60, 0x2B61},
    {0x2B62, 0x2B63}, {0x3300, 0x3301}, {0x3302, 0x3303}, {0x3304, 0x3305}, {0x3306, 0x3307},
    {0x330A, 0x330B}, {0x330C, 0x330D}, {0x330E, 0x330F}, {0x3310, 0x3311}, {0x3312, 0x3313},
    {0x3317, 0x3318}, {0x3320, 0x3321}, {0x3322, 0x3323}, {0x3324, 0x3325}, {0x3326, 0x3327},
    {0x3328, 0x3329}, {0x332A, 0x332B}, {0x3350, 0x3351}, {0x3352, 0x3353}, {0x3354, 0x3355},
    {0x3359, 0x335A}, {0x335B, 0x335C}, {0x335D, 0x335F}, {0x3380, 0x3381}, {0x3382, 0x3383},
    {0x3384, 0x3385}, {0x3402, 0x3403}, {0x3405, 0x3406}, {0x340C, 0x340D}, {0x3410, 0x3411},
    {0x3417, 0x9003}, {0x3500, 0x3501}, {0x3517, 0x3518}, {0x3521, 0x3522}, {0x3523, 0x3524},
    {0x3600, 0x3601}, {0x3602, 0x3603}, {0x3604, 0x3605}, {0x3606, 0x3607}, {0x3800, 0x3801},
    {0x3802, 0x3803}, {0x3806, 0x3807}, {0x3808, 0x3809}, {0x380A, 0x380B}, {0x380C, 0x380D},
    {0x380E, 0x380F}, {0x3810, 0x3811}, {0x3812, 0x3813}, {0x3814, 0x3815}, {0x3816, 0x3817},
    {0x381D, 0x381E}, {0x381F, 0x3820}, {0x3821, 0x3822}, {0x3824, 0x3825}, {0x3826, 0x3827},
    {0x382A, 0x382B}, {0x382C, 0x382D}, {0x382E, 0x382F}, {0x3837, 0x3838}, {0x3846, 0x3847},
    {0x384A, 0x384B}, {0x384C, 0x384D}, {0x384E, 0x384F}, {0x3852, 0x3853}, {0x3866, 0x3867},
    {0x3868, 0x3869}, {0x386A, 0x386B}, {0x386E, 0x386F}, {0x3872, 0x3873}, {0x3874, 0x3875},
    {0x3876, 0x3877}, {0x3878, 0x3879}, {0x3882, 0x3883}, {0x3884, 0x3885}, {0x38F8, 0x38F9},
    {0x38FA, 0x38FB}, {0x38FC, 0x38FD}, {0x38FE, 0x38FF}, {0x3B00, 0x3B01}, {0x3C00, 0x3C01},
    {0x3C02, 0x3C03}, {0x3C04, 0x3C05}, {0x3C06, 0x3C07}, {0x3C09, 0x3C0A}, {0x3C0D, 0x3C0E},
    {0x3C14, 0x3C15}, {0x3C16, 0x3C17}, {0x3C18, 0x3C19}, {0x3C20, 0x3C21}, {0x3C26, 0x3C27},
    {0x3C28, 0x3C29}, {0x4000, 0x4001}, {0x4002, 0x4003}, {0x4004, 0x4005}, {0x4006, 0x4007},
    {0x4008, 0x4009}, {0x400A, 0x400B}, {0x400C, 0x400D}, {0x400E, 0x400F}, {0x4010, 0x4011},
    {0x4012, 0x4013}, {0x4014, 0xD040}, {0x4016, 0xD041}, {0x401A, 0x401B}, {0x401C, 0x401D},
    {0x401F, 0xD043}, {0x4021, 0x4022}, {0x4023, 0x4024}, {0x4025, 0xD04F}, {0x4030, 0x4031},
    {0x4032, 0x4033}, {0x4034, 0xD044}, {0x4035, 0xD045}, {0x4037, 0x4038}, {0x4039, 0x403A},
    {0x4300, 0x4301}, {0x4306, 0x4307}, {0x430B, 0x430C}, {0x4312, 0x4313}, {0x4318, 0x4319},
    {0x431B, 0x431C}, {0x431D, 0x431E}, {0x431F, 0x4320}, {0x4321, 0x4322}, {0x4323, 0x4324},
    {0x4330, 0x4331}, {0x4332, 0x4333}, {0x4336, 0x4337}, {0x433B, 0x433C}, {0x433D, 0x433E},
    {0x4340, 0x4341}, {0x4342, 0x4343}, {0x4346, 0x4347}, {0x4349, 0x434A}, {0x434B, 0x434C},
    {0x434D, 0x434E}, {0x434F, 0x670D}, {0x4363, 0x4364}, {0x4370, 0x4371}, {0x4372, 0x4373},
    {0x4374, 0x4375}, {0x4400, 0x4401}, {0x4402, 0x4403}, {0x4409, 0x440A}, {0x4802, 0x4803},
    {0x4804, 0x4805}, {0x4806, 0x4807}, {0x4808, 0x4809}, {0x480A, 0x480B}, {0x480D, 0x480E},
    {0x480F, 0x4810}, {0x4C00, 0x4C01}, {0x4C02, 0x4C03}, {0x4C0C, 0x4C0D}, {0x4C12, 0x4C13},
    {0x4C14, 0x4C15}, {0x4C19, 0x4C1A}, {0x4C1D, 0x4C1E}, {0x4C24, 0x4C25}, {0x4C2C, 0x4C2D},
    {0x4C30, 0x4C31}, {0x4C4A, 0x4C4B}, {0x4C4C, 0x4C4D}, {0x4C80, 0x4C81}, {0x4C82, 0x4C83},
    {0x4C84, 0x4C85}, {0x4C86, 0x4C87}, {0x4E00, 0x4E01}, {0x4E02, 0x4E03}, {0x4E04, 0x4E05},
    {0x4E06, 0x4E07}, {0x4E08, 0x4E09}, {0x4E0A, 0x4E0B}, {0x4E0C, 0x4E0D}, {0x4E0E, 0x4E03},
    {0x4E10, 0x4E11}, {0x4E12, 0x4E13}, {0x5000, 0x5001}, {0x5002, 0x5003}, {0x5004, 0x5005},
    {0x5300, 0x5301}, {0x5302, 0x5303}, {0x5304, 0x5305}, {0x530B, 0x530C}, {0x530D, 0x530E},
    {0x5310, 0x5311}, {0x5312, 0x5313}, {0x5314, 0x5315}, {0x5317, 0x5318}, {0x5318, 0x5319},
    {0x531A, 0x531B}, {0x531F, 0x5320}, {0x5321, 0x5322}, {0x5400, 0x5401}, {0x5409, 0x540A},
    {0x5600, 0x5601}, {0x5602, 0x5603}, {0x5604, 0x5605}, {0x5606, 0x5607}, {0x5800, 0x5801},
    {0x5802, 0x5803}, {0x5804, 0x5805}, {0x5806, 0x5807}, {0x5808, 0x5809}, {0x580A, 0x580B},
    {0x580C, 0x580D}, {0x580E, 0x580F}, {0x5908, 0x5909}, {0x590E, 0x590F}, {0x5912, 0x5913},
    {0x5914, 0x5915}, {0x5C00, 0x5C01}, {0x5C09, 0x5C0A}, {0x5C0B, 0x5C0C}, {0x5C0D, 0x5C0E},
    {0x5C17, 0x5C18}, {0x5C19, 0x5C20}, {0x5C21, 0x5C22}, {0x5C27, 0x5C28}, {0x5C29, 0xD05A},
    {0x5C2E, 0xD05D}, {0x5C30, 0x5C31}, {0x5C36, 0x5C37}, {0x5C38, 0xD05E}, {0x5C39, 0xD05F},
    {0x5C40, 0x5C41}, {0x5C42, 0x5C43}, {0x5F00, 0x5F01}, {0x5F02, 0x5F03}, {0x5F04, 0x5F05},
    {0x5F06, 0x5F07}, {0x5F08, 0x5F09}, {0x5F0A, 0x5F0B}, {0x5F0C, 0x5F0D}, {0x5F0E, 0x5F0F},
    {0x5F10, 0x5F11}, {0x5F12, 0x5F13}, {0x5F14, 0x5F15}, {0x5F16, 0x5F17}, {0x5F18, 0x5F19},
    {0x5F20, 0x5F21}, {0x5F22, 0x5F23}, {0x5F24, 0x5F25}, {0x5F26, 0x5F27}, {0x5F28, 0x5F29},
    {0x5F2A, 0x5F2B}, {0x5F2C, 0x5F2D}, {0x5F2E, 0x5F2F}, {0x5F30, 0x5F31}, {0x6001, 0x6002},
    {0x6005, 0x6006}, {0x6007, 0x6008}, {0x6009, 0x600A}, {0x600B, 0x600C}, {0x600D, 0x600E},
    {0x600F, 0x6010}, {0x6013, 0x6014}, {0x6015, 0x6016}, {0x6017, 0x6018}, {0x6019, 0x601A},
    {0x601B, 0x601C}, {0x601D, 0x601E}, {0x601F, 0x6020}, {0x6100, 0x6101}, {0x6102, 0x6103},
    {0x6108, 0x6109}, {0x610A, 0x610B}, {0x610C, 0x610D}, {0x610E, 0x610F}, {0x6110, 0x6111},
    {0x6113, 0x6114}, {0x6115, 0x6116}, {0x6117, 0x6118}, {0x6119, 0x611A}, {0x611B, 0x611C},
    {0x611F, 0x6120}, {0x6121, 0x6122}, {0x6123, 0x6124}, {0x6125, 0x6126}, {0x6200, 0x6201},
    {0x6202, 0x6203}, {0x6300, 0x6301}, {0x6302, 0xD046}, {0x6303, 0xD047}, {0x6304, 0xD048},
    {0x6305, 0x6306}, {0x6307, 0x6308}, {0x6309, 0xD049}, {0x630B, 0x630C}, {0x630E, 0xD04A},
    {0x630F, 0xD04C}, {0x6310, 0xD04D}, {0x6311, 0xD071}, {0x6312, 0xD072}, {0x6313, 0xD073},
    {0x6314, 0x6315}, {0x6316, 0x6317}, {0x6318, 0x6319}, {0x6400, 0x6401}, {0x6402, 0x6403},
    {0x6500, 0x6501}, {0x6504, 0x6505}, {0x6600, 0x6601}, {0x6602, 0x6603}, {0x6604, 0x6605},
    {0x6606, 0x6607}, {0x6608, 0x6609}, {0x660A, 0x660B}, {0x660C, 0x660D}, {0x660E, 0x660F},
    {0x6610, 0x6611}, {0x6612, 0x6613}, {0x6614, 0x6615}, {0x6616, 0x6617}, {0x6618, 0x6619},
    {0x661A, 0x661B}, {0x661C, 0x661D}, {0x661E, 0x661F}, {0x6620, 0x6621}, {0x6622, 0x6623},
    {0x6624, 0x6625}, {0x6626, 0x6627}, {0x6628, 0x6629}, {0x662A, 0x662B}, {0x662C, 0x662D},
    {0x6630, 0x6631}, {0x6632, 0x6633}, {0x6634, 0x6635}, {0x6636, 0x6637}, {0x6638, 0x6639},
    {0x663A, 0x663B}, {0x663C, 0x663D}, {0x663F, 0x6640}, {0x6700, 0x6701}, {0x6702, 0x6703},
    {0x6704, 0x6705}, {0x6706, 0x6707}, {0x6708, 0x6709}, {0x670A, 0x670B}, {0x670C, 0x670D},
    {0x670E, 0x670F}, {0x6711, 0x6707}, {0x6712, 0x6705}, {0x6713, 0x6714}, {0x6715, 0x6716},
    {0x6800, 0x6801}, {0x6802, 0x6803}, {0x6805, 0x6806}, {0x6807, 0x6808}, {0x6810, 0x6811},
    {0x6812, 0x6813}, {0x6814, 0x6815}, {0x6900, 0x6901}, {0x6902, 0x6903}, {0x6A01, 0x6A02},
    {0x6A03, 0x6A04}, {0x6A06, 0x6A0B}, {0x6A07, 0xD082}, {0x6A08, 0xD081}, {0x6B03, 0x9001},
    {0x6C50, 0x6C60}, {0x6C53, 0x6C54}, {0x6C56, 0x6C57}, {0x6C58, 0x6C59}, {0x6C61, 0x6C51},
    {0x6D00, 0x6D01}, {0x6D02, 0x6D03}, {0x6D04, 0x6D05}, {0x6F03, 0x6F04}, {0x6F09, 0x6F0A},
    {0x7000, 0x7001}, {0x7100, 0x7101}, {0x7102, 0x7103}, {0x7200, 0x7201}, {0x7204, 0x7205},
    {0x7210, 0x7211}, {0x7213, 0x7214}, {0x7217, 0x7218}, {0x7221, 0x7222}, {0x7223, 0x7224},
    {0x7225, 0x7226}, {0x7302, 0x7303}, {0x7304, 0x7305}, {0x7306, 0x7310}, {0x7308, 0x7309},
    {0x730C, 0x730D}, {0x730E, 0x730F}, {0x7322, 0x7323}, {0x7324, 0x7325}, {0x7327, 0x7328},
    {0x732A, 0x732B}, {0x732C, 0x732D}, {0x732E, 0x732F}, {0x7400, 0x7401}, {0x7402, 0x7403},
    {0x7404, 0x7405}, {0x7406, 0x7407}, {0x740A, 0x740B}, {0x740C, 0x740D}, {0x740E, 0x740F},
    {0x7410, 0x7411}, {0x7412, 0x7413}, {0x7420, 0x7421}, {0x7422, 0x7423}, {0x7424, 0x7425},
    {0x7426, 0x7427}, {0x7428, 0x7429}, {0x742A, 0x742B}, {0x7501, 0x7502}, {0x7503, 0x7504},
    {0x7505, 0x7504}, {0x7506, 0x7504}, {0x7507, 0x7508}, {0x7509, 0x750A}, {0x750B, 0x750C},
    {0x750D, 0x750E}, {0x750F, 0x7510}, {0x7511, 0x7512}, {0x7513, 0x7514}, {0x7515, 0x7516},
    {0x7517, 0x7518}, {0x7519, 0x751A}, {0x751B, 0x751C}, {0x7603, 0x7604}, {0x7605, 0x7606},
    {0x7701, 0x7702}, {0x7703, 0x7704}, {0x7801, 0x7802}, {0x7803, 0x7804}, {0x7805, 0x7806},
    {0x7901, 0x7902}, {0x7903, 0x7904}, {0x7905, 0x7906}, {0x7907, 0x7908}, {0x7909, 0x790A},
    {0x790B, 0x790C}, {0x790D, 0x790E}, {0x7920, 0x7921}, {0x7A00, 0x7A01}, {0x7A03, 0x7A04},
    {0x7A05, 0x7A06}, {0x7A07, 0x7A08}, {0x7B00, 0x7B01}, {0x7B02, 0x7B03}, {0x7B04, 0x7B05},
    {0x7B06, 0x7B07}, {0x7C00, 0x7C01}, {0x7C04, 0x7C05}, {0x7D00, 0x7D01}, {0x7D02, 0x7D03},
    {0x7D04, 0x7D05}, {0x8000, 0x8001}, {0x8002, 0x8004}, {0x8006, 0x8007}, {0x9004, 0x9005},
    {0x9102, 0x9103}, {0x910E, 0x910F}, {0x9300, 0x9301}, {0xD004, 0xD005}, {0xD014, 0xD015},
    {0xD016, 0xD017}, {0xD01A, 0xD01B}, {0xD020, 0xD021}, {0xD022, 0xD023}, {0xD030, 0x4302},
    {0xD031, 0xD035}, {0xD032, 0xD033}, {0xD050, 0xD051}, {0xD054, 0xD055}, {0xD056, 0xD057},
    {0xD058, 0xD059}, {0xD05B, 0xD05C}, {0xD061, 0xD062}, {0xD064, 0xD065}, {0xD066, 0xD067},
    {0xD083, 0xD084}, {0xD085, 0xD086}, {0xD090, 0xD091}, {0xD092, 0x6B01}, {0xD093, 0xD094},
    {0xD095, 0xD096}, {0xD097, 0xD098}, {0xD0A0, 0xD0A1}, {0xD0B0, 0xD0B1},
};

/// A channel's order has a body of the channel's own, which the tests of that channel's build give.
constexpr char kChannelOrder[] =
    "the order of a distribution channel, which only that channel's build asks for";

/// The requests that the stand-in leaves unanswered, each with the reason.
const Unanswered kUnanswered[] = {
    {0x4C1B, kChannelOrder},
    {0x4C20, kChannelOrder},
    {0x4C22, kChannelOrder},
    {0x4C26, kChannelOrder},
    {0x4C28, kChannelOrder},
    {0x4C2A, kChannelOrder},
    {0x4C32, kChannelOrder},
    {0x4C34, kChannelOrder},
    {0x4C36, kChannelOrder},
    {0x4C38, kChannelOrder},
    {0x4C3A, kChannelOrder},
    {0x4C3E, kChannelOrder},
    {0x4C40, kChannelOrder},
    {0x4C42, kChannelOrder},
    {0x4C44, kChannelOrder},
    {0x4C48, kChannelOrder},
    {0x4C50, kChannelOrder},
    {0x4C52, kChannelOrder},
    {0x4C54, kChannelOrder},
    {0x4C56, kChannelOrder},
    {0x4C58, kChannelOrder},
    {0x4C5A, kChannelOrder},
    {0x4C5C, kChannelOrder},
    {0x4C5E, kChannelOrder},
    {0x4C60, kChannelOrder},
    {0x4C62, kChannelOrder},
    {0x4C64, kChannelOrder},
    {0x4C66, kChannelOrder},
    {0x4C68, kChannelOrder},
    {0x4C6A, kChannelOrder},
    {0x4C6C, kChannelOrder},
    {0x4C6E, kChannelOrder},
    {0x4C70, kChannelOrder},
    {0x4C72, kChannelOrder},
    {0x4C74, kChannelOrder},
    {0x4C76, kChannelOrder},
    {0x4C78, kChannelOrder},
    {0x1008, "the sample's login lists the servers from the account service"},
    {0x100E, "the sample's login takes its notices from the account service"},
    {0x1029, "a login of a channel edition that the sample does not build"},
    {0x1040, "a report of the device, which the server only keeps"},
    {0x1043, "a login of a channel edition that the sample does not build"},
    {0x1046, "a login of a channel edition that the sample does not build"},
    {0x200A, "going off line: the connection closes"},
    {0x270D, "the role's own missions come with the role's data"},
    {0x2823, "answered for an item the role holds, and an empty request names none"},
    {0x2B18, "answered for a letter's attachment, and an empty request names none"},
    {0x2B40, "answered for an item that can be refined, and an empty request names none"},
    {0x2B50, "answered for a wedding gift, and an empty request names none"},
    {0x2D02, "the stand-in keeps the client's clock, and corrects nothing"},
    {0x340E, "moving a shortcut onto its own slot changes nothing"},
    {0x3412, "a setting: whether the player sees the others"},
    {0x3414, "the stand-in's clock never drifts, so the check finds nothing to answer"},
    {0x3416, "a check code, which the server only verifies"},
    {0x3418, "the main menu was opened: the server only hears of it"},
    {0x3419, "a confirmation switched off or on: the server keeps it for the next entry"},
    {0x3701, "answered only for a role that has fallen"},
    {0x386C, "a guild's joining requirement: no reply is awaited"},
    {0x3880, "a guild member's rights: no menu offers it, and nothing reads its reply"},
    {0x3C0B, "tells the server that the player rated the game"},
    {0x3C10, "a comment page of another edition's store"},
    {0x4018, "no screen sends it"},
    {0x401E, "no screen sends it"},
    {0x4304, "a vote of a dungeon team, which a role alone has not got"},
    {0x4308, "answered by the way out of a dungeon, which a role in town is not in"},
    {0x430A, "a card of a dungeon's reward, turned only while one is offered"},
    {0x430D, "a vote of a dungeon team, which a role alone has not got"},
    {0x4310, "a vote of a dungeon team, which a role alone has not got"},
    {0x4315, "the answer to a call into a dungeon, which nobody has made"},
    {0x4C17, "the answer to a paid action's confirmation, which nothing asked"},
    {0x4C2E, "a channel's report of a payment: the diamonds come when the channel confirms it"},
    {0x4C46, "a channel's report of a payment: the diamonds come when the channel confirms it"},
    {0x4E14, "the confirmation of a gift, which the sample's mall does not offer"},
    {0x5306, "answered for a reward of the board, and an empty request names none"},
    {0x5406, "the activity points' messages come with their page"},
    {0x590A, "the auto-fight settings are kept; no reply is awaited"},
    {0x590C, "the times of the fights between players, which the sample does not hold"},
    {0x5910, "the client stops the auto-fight at once; the server's stop is for those it decides"},
    {0x5C03, "answered for a battlefield that is open, and an empty request names none"},
    {0x5C0F, "leaving a battlefield, which a role in town is not on"},
    {0x5C24, "the answer to an arena match, which is offered only after a queue"},
    {0x5C2B, "leaving the arena, which a role in town is not in"},
    {0x5C32, "the answer to a duel, which nobody has offered"},
    {0x6003, "the mounts' details come with the mounts"},
    {0x6104, "answered for a card that the role holds, and an empty request names none"},
    {0x6112, "a step of the cards' guide, which the server only notes"},
    {0x6A09, "no screen sends it"},
    {0x6F08, "leaving the quiz, which a role in town is not in"},
    {0x7003, "the answer to a snowball fight, which is offered only after a queue"},
    {0x7008, "a skill of the snowball fight, which a role in town is not in"},
    {0x7009, "leaving the snowball fight, which a role in town is not in"},
    {0x7016, "the answer to a team's call into the snowball fight, which nobody has made"},
    {0x7019, "the answer to a team leader's call into the snowball fight, which nobody has made"},
    {0x7202, "the answer to a divorce, which nobody has asked of a role that never married"},
    {0x7207, "the answer to a proposal, which nobody has made"},
    {0x7215, "a message between a married couple"},
    {0x7219, "a divorce by agreement, for a role that never married"},
    {0x7227, "leaving a wedding hall, which a role in town is not in"},
    {0x7320, "the look of a transformation, which a role without one has not got"},
    {0x9012, "tells the server which content the client holds"},
    {0x9100, "a step: only the others on the map hear of it"},
    {0x9113, "a skill broken off: only the others on the map hear of it"},
    {0x9427, "the shops on line, which the sample does not keep"},
    {0xA302, "answered by the looks of the players around, of whom a fresh realm has none"},
    {0xAB02, "answered for a skill that has a display, and an empty request names none"},
    {0xAC01, "the end of a protection from other players, which the server only notes"},
    {0xAD04, "a report of the simulated fight, which the server only counts"},
    {0xAD05, "a report of the simulated fight, which the server only counts"},
    {0xD018, "refusing a team invitation: only the one who invited hears of it"},
    {0x662F, "the collection's new marks were seen: the server only hears of it"},
};

// Gives the whole file as one string with its line breaks kept, which the builder pattern in
// clientTypes needs, since it looks for a line break before a definition and before its closing
// brace. A file that can't be opened gives an empty string rather than an error, and so adds no
// types.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Writes a type as the tables do, with four upper-case digits, so that a failure's text can be
// searched for in this file: 4098 becomes 0x1002, and 10 becomes 0x000A.
std::string hexType(uint16_t type) {
    // The longest text is six characters and the closing zero, as in 0xFFFF, so eight bytes hold
    // any 16-bit type.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", type);
    return text;
}

/// What the client's sources say of the message types.
struct ClientTypes {
    /// The types that it sends, each with the builders or files that send it.
    std::map<uint16_t, std::set<std::string>> sent;
    /// The types that it listens for, reads or tells apart in what it receives.
    std::set<uint16_t> heard;
    /// Every type that a header names, with its name.
    std::map<uint16_t, std::string> named;
};

// Calls `each` with the matches of the pattern in the text, from first to last and without
// overlap. The match handed over points into `text`, so a callback must copy what it wants to
// keep. Both arguments have to outlive the loop, as the iterator refers to them: a string made for
// the call itself lives long enough, because the loop ends before the call returns.
template <typename Each> void forEachMatch(const std::string& text, const std::regex& pattern, Each each) {
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        each(*match);
}

// Builds the three collections in steps whose order matters. The sources are read first, then the
// constants are gathered from all of them, because a file may use a name that a later file
// defines. The request classes come next, since the last step needs them to tell a request object
// from another call. The last step sorts the uses of `msg::` names into sent and heard. A name
// that can't be resolved among the sent ones fails the running test but doesn't stop the search.
ClientTypes clientTypes() {
    // The build has to define this macro as the root of the source tree. If there is no Classes
    // directory below it, the directory iterator throws, and the test fails instead of passing
    // over an empty list.
    const std::filesystem::path root = TOLVAR_SOURCE_DIR;
    // Without the comments, which name types that nothing sends.
    const std::regex comment(R"(//[^\n]*|/\*[^]*?\*/)");
    // Pairs of a file's path and its text without comments. They are kept in memory because the
    // steps below go over them three times.
    std::vector<std::pair<std::string, std::string>> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Classes")) {
        const std::string extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp")
            continue;
        // The path is made relative to the root so that the test for "Classes/net/requests/" below
        // can match its beginning, and so that failures name files briefly. A comment becomes a
        // space and not nothing, so that the words on its two sides don't run together into one.
        sources.emplace_back(entry.path().lexically_relative(root),
                             std::regex_replace(readFile(entry.path()), comment, " "));
    }
    ClientTypes types;
    // From a constant's name to its number, the reverse of `named`. If two names share a number,
    // both are found here, while `named` keeps the one that was read last.
    std::map<std::string, uint16_t> values;
    // The pattern is strict: one space between the words and a hexadecimal number. A constant
    // written in another way isn't collected, and a builder that sends it is then reported by
    // addAll as using a name that no header has.
    const std::regex constant(R"(inline constexpr MessageType (\w+) = (0x[0-9A-Fa-f]+);)");
    for (const auto& [file, text] : sources) {
        forEachMatch(text, constant, [&](const std::smatch& match) {
            // Base 16 accepts the 0x in front, so "0x1002" gives 4098. The cast keeps the low 16
            // bits, the width of the keys in the tables.
            const auto value = uint16_t(std::stoul(match[2], nullptr, 16));
            values[match[1]] = value;
            types.named[value] = match[1];
        });
    }

    // The classes that are requests: `Request` and every class that derives from one of them.
    std::map<std::string, std::set<std::string>> bases;
    // Takes the class's name and the text between the colon and the brace. For `class Foo final :
    // public Bar {` these are "Foo" and "public Bar ". A forward declaration, or a class without a
    // base, doesn't match, because it has no colon followed by a brace.
    const std::regex classHead(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{)");
    const std::regex word(R"(\w+)");
    for (const auto& [file, text] : sources) {
        forEachMatch(text, classHead, [&](const std::smatch& head) {
            const std::string list = head[2];
            // Keeps the words of the list as they come, including `public` and the names of
            // namespaces. The extra words do no harm, as a base counts below only if it is already
            // among the request classes. Classes of the same name in different files share one
            // entry.
            forEachMatch(list, word, [&](const std::smatch& base) { bases[head[1]].insert(base[0]); });
        });
    }
    std::set<std::string> requestClasses{"Request"};
    // Repeats until a pass adds nothing, since `bases` is walked by name and a class may come
    // before its own base. Say A derives from B, and B from Request. The first pass meets A too
    // early and adds only B, so the set grows from 1 to 2; the second adds A, making 3; the third
    // adds nothing, and the loop ends. Starting `before` at 0 makes the first pass run, as the set
    // already holds Request.
    for (size_t before = 0; before != requestClasses.size();) {
        before = requestClasses.size();
        for (const auto& [name, its] : bases) {
            if (std::ranges::any_of(its,
                                    [&](const std::string& base) { return requestClasses.contains(base); }))
                requestClasses.insert(name);
        }
    }

    const std::regex message(R"(msg::(\w+))");
    // Records the `msg::` names found in a piece of code as sent by `sender`. A name without a
    // value is a failure here, because a request without a number couldn't be compared with the
    // tables and would otherwise slip past the test.
    const auto addAll = [&](const std::string& code, const std::string& sender) {
        forEachMatch(code, message, [&](const std::smatch& match) {
            const auto value = values.find(match[1]);
            if (value == values.end())
                ADD_FAILURE() << sender << " sends msg::" << match[1] << ", which no header names";
            else
                types.sent[value->second].insert(sender);
        });
    };
    // The counterpart of addAll for the types that are received. It needs no sender, and passes
    // over a name that it doesn't know, since what is heard serves only to rule types out as
    // requests.
    const auto hearAll = [&](const std::string& code) {
        forEachMatch(code, message, [&](const std::smatch& match) {
            if (const auto value = values.find(match[1]); value != values.end())
                types.heard.insert(value->second);
        });
    };
    // A builder's body, a type handed to a builder or to `sendMessage`, a request object made with a type,
    // and the socket's own ping.
    const std::regex builder(R"(\nvoid SendHandler::(\w+)\([^)]*\)[^{]*\{([^]*?)\n\})");
    // The arguments run to the first closing bracket that a semicolon follows, and can't cross a
    // semicolon. They may span lines and hold nested calls, so a type handed over deep inside the
    // arguments is still found.
    const std::regex call(R"(SendHandler::(\w+)\(([^;]*?)\);)");
    // The type must come first after the bracket, and the word just before the bracket is
    // captured. That fits `Foo<msg::X>`, `Foo(msg::X` and `Foo{msg::X`, but also ordinary calls
    // such as `on(msg::X`, which is why the captured word is looked up in requestClasses before
    // the match counts.
    const std::regex made(R"((\w+)\s*[<({]\s*(msg::\w+))");
    const std::regex ping(R"(fileHead\((msg::\w+))");
    // Methods of SendHandler that may be given message types without sending them. Without this
    // list, a type named in adding a listener would count as sent and be asked for a row. The
    // first two are read as listening by the pattern below.
    const std::set<std::string> notBuilders{"addPackageListener", "removePackageListener", "checkPackages"};
    // Where a type is listened for, read or told apart.
    const std::regex listening(
        R"(\.(?:on|onAnswer|onSuccess|once|onceAnswer|onceSuccess|listen|stop)\(([^;]*?)\);)"
        R"(|\b(?:addPackageListener|removePackageListener)\(([^;]*?)\);)"
        R"(|\bcase\s+(msg::\w+))"
        R"(|\{\s*(msg::\w+)\s*,)"
        R"(|getType\(\)\s*[!=]=\s*(msg::\w+))"
        R"(|\bfor\s*\([^;:)]*:\s*\{([^}]*)\}\))"
        R"(|\w*Re(?:s)?ponse\w*\s*[(<]\s*(msg::\w+))");
    for (const auto& [file, text] : sources) {
        // Definitions of builders are looked for in this directory alone, while calls and request
        // objects are looked for in all the sources.
        if (file.starts_with("Classes/net/requests/")) {
            // The body ends at the first closing brace that stands at the start of a line, so
            // nested blocks, whose braces are indented, stay inside it. The definition must begin
            // its line with `void`. Whatever `msg::` name the body holds counts as sent, whichever
            // branch it is in.
            forEachMatch(text, builder, [&](const std::smatch& match) {
                addAll(match[2], "SendHandler::" + match[1].str());
            });
        }
        forEachMatch(text, call, [&](const std::smatch& match) {
            // The file is added to the sender because the call, unlike the builder's body, may
            // stand anywhere, and a failure should lead to it.
            if (!notBuilders.contains(match[1]))
                addAll(match[2], "SendHandler::" + match[1].str() + " in " + file);
        });
        forEachMatch(text, made, [&](const std::smatch& match) {
            if (requestClasses.contains(match[1]))
                addAll(match[2], match[1].str() + " in " + file);
        });
        forEachMatch(text, ping, [&](const std::smatch& match) { addAll(match[1], file); });
        forEachMatch(text, listening, [&](const std::smatch& match) {
            // The pattern has seven alternatives with one group each, so a match fills one group
            // and leaves the others empty, and an empty string adds nothing. Group 0 is the whole
            // match and is skipped. A new alternative needs no change here as long as it captures
            // its types.
            for (size_t group = 1; group < match.size(); ++group)
                hearAll(match[group]);
        });
    }
    // A constant whose name ends in Reply counts as heard even if no listener for it was found.
    // Otherwise a reply that the client names but doesn't listen for would look like a request
    // carried in a value, and the first test would ask for its row. This has to follow the reading
    // of the constants, which fills `named`.
    for (const auto& [value, name] : types.named) {
        if (name.ends_with("Reply"))
            types.heard.insert(value);
    }
    return types;
}

TEST(RequestAnswers, EveryRequestOfTheClientHasOneRow) {
    // Counts the rows by request over both tables, so a type listed twice in one table and a type
    // listed in both come out alike, with a count of 2.
    std::map<uint16_t, int> rows;
    for (const Answered& row : kAnswered)
        ++rows[row.request];
    for (const Unanswered& row : kUnanswered)
        ++rows[row.request];
    const ClientTypes types = clientTypes();
    // Stops the test if nothing was found to be sent, as happens when the patterns no longer fit
    // the way the sources are written. The loop below would otherwise have nothing to check and
    // would pass.
    ASSERT_FALSE(types.sent.empty());
    for (const auto& [type, senders] : types.sent) {
        // Uses `contains` and not `rows[type]`, which would add a row with a count of 0 and bring
        // a second, misleading failure from the loop over the rows. The first sender can be read
        // without a check, because a type enters `sent` only together with a sender.
        if (!rows.contains(type))
            ADD_FAILURE() << hexType(type) << ", sent by " << *senders.begin() << ", has no row";
    }
    // A type that the client neither sends where these sources show it nor hears is a request that reaches
    // its builder in a value: it has a row too.
    for (const auto& [type, name] : types.named) {
        // A sent type is left out because the loop above has already dealt with it, so a missing
        // row is reported once.
        if (!types.sent.contains(type) && !types.heard.contains(type) && !rows.contains(type))
            ADD_FAILURE() << "msg::" << name << " (" << hexType(type)
                          << ") is neither sent nor heard where the sources show it, and has no row";
    }
    for (const auto& [type, count] : rows) {
        EXPECT_EQ(count, 1) << hexType(type) << " has more than one row";
        // Being sent is enough, even if the type is heard as well: a request written as `{msg::X,
        // ...}` also fits one of the listening patterns. A type that isn't seen being sent passes
        // only if a header names it and nothing hears it. So a row fails once its constant is gone
        // from the headers, or when its type is only listened for.
        const bool sendable =
            types.sent.contains(type) || (types.named.contains(type) && !types.heard.contains(type));
        EXPECT_TRUE(sendable) << hexType(type) << " has a row, but the client never sends it";
    }
}

TEST(RequestAnswers, TheStandInAnswersEachAsItsRowSays) {
    sample::Servers servers{sampleContent()};
    for (const Answered& row : kAnswered) {
        // Only the type is set, and the rest of the request keeps its defaults. This is the empty
        // request that several reasons in kUnanswered speak of: an answer that depends on an item
        // or a letter named in the request isn't tested here.
        const auto sent = servers.game.answer({.type = row.request}, kReplySeconds).sent;
        // The reply may stand at any place among the packets, and others may come with it. Only
        // its type is compared, so a reply with a wrong body still passes this test.
        EXPECT_TRUE(
            std::ranges::any_of(sent, [&](const sample::Packet& packet) { return packet.type == row.reply; }))
            << hexType(row.request) << " is not answered with " << hexType(row.reply);
    }
    for (const Unanswered& row : kUnanswered) {
        EXPECT_THAT(servers.game.answer({.type = row.request}, kReplySeconds).sent, testing::IsEmpty())
            << hexType(row.request) << " is answered now, where its row says " << row.why;
    }
}

} // namespace
} // namespace test
