#include "Classes/quest/question/NpcQuestion.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcWords.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kQuestionCanvas[] = "neirong";
constexpr char kAnswerPane[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kAnswerLabel[] = "b3";
constexpr char kAnswerMark[] = "b2";
constexpr char kAnswerButton[] = "b1";
/// What an answer's button is called once it carries its answer, as the guide finds it.
constexpr char kAnswerName[] = "question";
constexpr char kAnswerPicture[] = "ui_edit/res/big_picture/npc2.png";
constexpr int kTextSize = 20;
constexpr int kCloseWholeMenu = 1;
constexpr int kBackToList = 0;

TextShow* wordsOf(const std::string& words, uint16_t width, Rgb color) {
    TextShow* view = TextShow::node(width);
    view->setFont(kTextSize, kGameFont);
    view->setText(words, color);
    return view;
}

} // namespace

NpcQuestion* NpcQuestion::getNpcQuestionUI(NpcMenu* menu, Npc* npc, std::unique_ptr<AllQuestions> questions) {
    NpcQuestion* panel = engine::create<NpcQuestion>(menu, npc, std::move(questions));
    const engine::Size window = engine::Director::instance().getWinSize();
    return panel && panel->initWithSize(window.width, window.height) ? panel : nullptr;
}

bool NpcQuestion::init(NpcMenu* menu, Npc* npc, std::unique_ptr<AllQuestions> questions) {
    // The NPC menu takes the whole window's touches through its list, which it hides while the questions
    // show: the panel takes them in its place, or a touch beside it would walk the hero away.
    if (!npc || !npc->getUnitId() || !questions || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    menu_ = menu;
    npcId_ = *npc->getUnitId();
    questions_ = std::move(questions);
    layout_.setText("npcname", npc->getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
    layout_.onTap("close", {this, &NpcQuestion::goBack});
    layout_.onTap(kAnswerName, [this](Layout::Component& button) {
        if (button.getTag() >= kFirstRowTag)
            answer(size_t(button.getTag() - kFirstRowTag));
    });
    rows_.attach(layout_, kAnswerPane, kRowTemplate);
    rows_.emptyPaneOnClear();
    replies_.onlyWhileInScene(*this);
    replies_.on(msg::SubmitAnswersReply, {this, &NpcQuestion::onSubmitted});
    const Question* first = getFirst();
    // A set of no questions leaves nothing to answer, nor the layout's own row.
    if (!first)
        rows_.clear();
    createQuestion(first);
    return true;
}

void NpcQuestion::createQuestion(const Question* question) {
    if (!question)
        return;
    shown_ = question;
    layout_.empty(kQuestionCanvas);
    showNpcWords(layout_.get(kQuestionCanvas), question->text, kTextSize, rgb::kBlack);

    if (Layout::Component* pane = layout_.get(kAnswerPane))
        pane->setClipBounds(true);
    rows_.clear();
    for (size_t index = 0; index < question->options.size(); ++index) {
        Layout::Component* row = layout_.copy(kRowTemplate, kFirstRowTag + int(index));
        if (!row)
            return;
        LayoutView view(row);
        Layout::Component* label = view.get(kAnswerLabel);
        if (!label)
            return;
        TextShow* words = wordsOf(question->options[index].text, label->getWidth(), rgb::kWhite);
        words->setLineContent();
        words->setPosition(label->getPosition());
        row->addChild(words);
        const float height = words->getContentSize().height + row->getHeigh() - label->getHeigh();
        row->setSize(row->getWidth(), uint16_t(std::max(height, 0.0f)));
        if (Layout::Component* mark = view.get(kAnswerMark)) {
            // The canvas stands at half the row, and the picture's middle on the canvas's corner.
            mark->setPositionY(row->getHeigh() / 2.0f);
            if (engine::Sprite* picture = uprightSprite(kAnswerPicture))
                place(mark, picture, align::kLeft, {0, -mark->getHeigh() / 2.0f});
        }
        if (Layout::Component* button = view.get(kAnswerButton)) {
            button->setSize(button->getWidth(), row->getHeigh());
            button->setEnable(true);
            // The button spans the whole grown row, beyond the bounds that its parent had in the template.
            if (auto* parent = dynamic_cast<Layout::Component*>(button->getParent()))
                parent->setClipBounds(false);
            button->setTag(kFirstRowTag + int(index));
            button->setUserData(&question->options[index]);
            view.rename(kAnswerButton, kAnswerName);
        }
        row->setEnable(true);
        row->setTag(kFirstRowTag + int(index));
        rows_.add(row);
    }
    rows_.finish();
}

const Question* NpcQuestion::getFirst() const {
    return questions_ ? openingQuestion(*questions_) : nullptr;
}

const Question* NpcQuestion::getQuestionById(uint32_t id) const {
    return questions_ ? questionWithId(*questions_, id) : nullptr;
}

void NpcQuestion::answer(size_t index) {
    if (!shown_ || index >= shown_->options.size())
        return;
    const AnswerOption& option = shown_->options[index];
    const Question* next = getNext(option);
    if (next && next->kind < Question::kFirstClosing)
        return CloseChild::closeChild(this, const_cast<Question*>(next), this, false);
    SendHandler::submitAnswers(npcId_, questions_->topicId, option.next);
    showNetWait();
}

void NpcQuestion::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    if (event->name() == "closeNQ")
        return goBack();
    if (event->name() != "question" || !shown_)
        return;
    // Only an option of the question on screen is taken.
    const auto* option = event->action->getActionData<const AnswerOption>();
    for (size_t index = 0; index < shown_->options.size(); ++index) {
        if (&shown_->options[index] == option)
            return answer(index);
    }
}

void NpcQuestion::closed(void* data) {
    createQuestion(static_cast<const Question*>(data));
}

void NpcQuestion::goBack() {
    if (menu_)
        menu_->goBack(kBackToList, this);
}

void NpcQuestion::onSubmitted(NetPackage&) {
    closeNetWait();
    // The reply only ends the dialogue: whatever its result, the whole menu closes, and its body says nothing
    // that the player is shown.
    if (menu_)
        menu_->goBack(kCloseWholeMenu, this);
}

} // namespace quivane
