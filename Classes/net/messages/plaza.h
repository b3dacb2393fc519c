/*
 * Names the plaza's message numbers, which run without a gap from 0x7501 to 0x751C. Apart from the
 * two searches, each request is odd and its reply is the next even number, named by adding Reply
 * to the full request name, Rq included.
 */
#pragma once

// Message types of the plaza (module 0x75).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType SquareCacheDataRq = 0x7501;
inline constexpr MessageType SquareCacheDataRqReply = 0x7502;
inline constexpr MessageType SquarePlayerListRq = 0x7503;
inline constexpr MessageType SquarePlayerListRqReply = 0x7504;
// Neither search has a Reply constant of its own. Adding one to the fuzzy search gives 0x7506, the
// exact search, so a reply computed that way would be taken for another request.
inline constexpr MessageType SquareSearchFuzzyRq = 0x7505;
inline constexpr MessageType SquareSearchExactRq = 0x7506;
inline constexpr MessageType SquarePlayerDetailRq = 0x7507;
inline constexpr MessageType SquarePlayerDetailRqReply = 0x7508;
inline constexpr MessageType SquareDataModifyRq = 0x7509;
inline constexpr MessageType SquareDataModifyRqReply = 0x750A;
inline constexpr MessageType SquareSignatureRq = 0x750B;
inline constexpr MessageType SquareSignatureRqReply = 0x750C;
inline constexpr MessageType SquareConcernRq = 0x750D;
inline constexpr MessageType SquareConcernRqReply = 0x750E;
inline constexpr MessageType SquareFlowersInfoRq = 0x750F;
inline constexpr MessageType SquareFlowersInfoRqReply = 0x7510;
inline constexpr MessageType SquareFlowersSendRq = 0x7511;
inline constexpr MessageType SquareFlowersSendRqReply = 0x7512;
// Player and system messages are kept apart both for reading and for deleting; in both cases the
// delete request is six above the read request, 0x7519 against 0x7513.
inline constexpr MessageType SquareMsgPlayerRq = 0x7513;
inline constexpr MessageType SquareMsgPlayerRqReply = 0x7514;
inline constexpr MessageType SquareMsgSystemRq = 0x7515;
inline constexpr MessageType SquareMsgSystemRqReply = 0x7516;
inline constexpr MessageType SquareMsgSendRq = 0x7517;
inline constexpr MessageType SquareMsgSendRqReply = 0x7518;
inline constexpr MessageType SquareMsgPlayerDelRq = 0x7519;
inline constexpr MessageType SquareMsgPlayerDelRqReply = 0x751A;
inline constexpr MessageType SquareMsgSystemDelRq = 0x751B;
inline constexpr MessageType SquareMsgSystemDelRqReply = 0x751C;

} // namespace quivane::msg
