#include "Classes/instance/quiz/ActivityAnswerMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/event.h"

namespace quivane {

ActivityAnswerResponse::ActivityAnswerOption
ActivityAnswerResponse::ActivityAnswerOption::read(NetPackage& package) {
    ActivityAnswerOption option;
    option.text = package.popString();
    option.kind = package.popU8();
    return option;
}

ActivityAnswerResponse::ActivityAnswerProgram
ActivityAnswerResponse::ActivityAnswerProgram::read(NetPackage& package) {
    ActivityAnswerProgram program;
    program.text = package.popString();
    program.options = readList<uint8_t>(package, ActivityAnswerOption::read);
    return program;
}

ActivityAnswerResponse::ActivityAnswerResponse() : Response(msg::ActivityAnswerReply) {}

void ActivityAnswerResponse::read(NetPackage& package) {
    ActivityAnswerResponse set;
    set.firstByte = package.popU8();
    set.secondByte = package.popU8();
    set.startAtOnce = package.popU8();
    set.confirmText = package.popString();
    set.secondText = package.popString();
    set.countdown = package.popU8();
    set.answerTime = package.popU8();
    set.rightExp = package.popU32();
    set.missedExp = package.popU32();
    set.programs = readList<uint8_t>(package, ActivityAnswerProgram::read);
    if (package.truncated())
        return;
    firstByte = set.firstByte;
    secondByte = set.secondByte;
    startAtOnce = set.startAtOnce;
    confirmText = std::move(set.confirmText);
    secondText = std::move(set.secondText);
    countdown = set.countdown;
    answerTime = set.answerTime;
    rightExp = set.rightExp;
    missedExp = set.missedExp;
    programs = std::move(set.programs);
}

ActivityAnswerRequest::ActivityAnswerRequest() : Request(msg::ActivityAnswer) {}

ActivityAnswerResultRequest::ActivityAnswerResultRequest(uint8_t right, uint8_t missed, uint32_t experience)
    : Request(msg::ActivityAnswerResult), rightNum(right), missedNum(missed), experience(experience) {}

void ActivityAnswerResultRequest::write(NetPackage& package) const {
    package.pushDataToBody(rightNum);
    package.pushDataToBody(missedNum);
    package.pushDataToBody(experience);
}

} // namespace quivane
