/*
 * Fills the contact screen with a telephone line and, for the game's own accounts, a stack of help
 * paragraphs chosen by edition. The layout must open first, since the drawing looks up its
 * components by name. An advertisement that init shows is not a child of this node, so the
 * destructor has to hide it.
 */
#include "Classes/app/settings/CContact.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"

namespace quivane {
namespace {

constexpr TextId kTelephone{TextFile::Contact, 1};
constexpr TextId kAccountHelp{TextFile::Contact, 2};
constexpr TextId kCardChannelTelephone{TextFile::Contact, 3};
constexpr TextId kRegionalFooter{TextFile::Contact, 4};
constexpr TextId kRegionalHeader{TextFile::Contact, 5};

constexpr int kOutlineWidth = 8;
constexpr float kParagraphGap = 3;

bool showsAdvertisement() {
    return !DownLoadResources::getShowOption();
}

} // namespace

CContact* CContact::node() {
    return engine::create<CContact>();
}

CContact::~CContact() {
    if (ThirdSdkMgr::isAppStoreVersion() && showsAdvertisement())
        Sdk_AppStore::hiddenIAD();
    else if (ThirdSdkMgr::isSingapore() && showsAdvertisement())
        Sdk_Singapore::hideIAD();
}

bool CContact::init() {
    if (!openLayout("xitongshezhi/ui_lianxifangshi.gui.xml", Presentation::Modal))
        return false;
    // An edition that counts as both TC and Korea gets the plain text, without the regional header
    // and footer.
    if (ThirdSdkMgr::isTCVersion() && !ThirdSdkMgr::isKoreaVersion())
        drawString_tw();
    else
        drawString();
    if (ThirdSdkMgr::isAppStoreVersion() && showsAdvertisement())
        Sdk_AppStore::showIAD(1);
    return true;
}

void CContact::drawString() {
    drawTelephone();
    drawParagraphs({kAccountHelp});
}

void CContact::drawString_tw() {
    drawTelephone();
    drawParagraphs({kRegionalHeader, kAccountHelp, kRegionalFooter});
}

void CContact::drawTelephone() {
    const TextId telephone = ThirdSdkMgr::isBDDKCocode() ? kCardChannelTelephone : kTelephone;
    place(layout_.get("dianhua"), outlinedLabel(text(telephone), kGameFontSize), align::kTopLeft);
}

void CContact::drawParagraphs(std::initializer_list<TextId> paragraphs) {
    // They are about the game's own accounts.
    auto* canvas = layout_.find("sdk");
    // The channel with its own telephone number stops here too, so its screen shows the number
    // alone.
    if (!canvas || ThirdSdkMgr::isSdkLogin() || ThirdSdkMgr::isBDDKCocode())
        return;
    float y = 0;
    for (const TextId paragraph : paragraphs) {
        auto* view = TextShowParse::node(canvas->getWidth(), kOutlineWidth);
        view->parseTxt(text(paragraph), rgb::kWhite);
        view->setFont(kGameFontSize, kGameFont);
        place(canvas, view, align::kTopLeft, {0, y});
        // The height is read after the text and font are set, because it decides where the next
        // paragraph starts. With heights 40 and 60 the paragraphs begin at 0, 43 and 106.
        y += view->getContentSize().height + kParagraphGap;
    }
}

} // namespace quivane
