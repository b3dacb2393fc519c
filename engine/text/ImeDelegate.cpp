#include "engine/text/ImeDelegate.h"

#include "engine/text/ImeDispatcher.h"

namespace engine {

ImeDelegate::~ImeDelegate() {
    ImeDispatcher::instance().forget(*this);
}

bool ImeDelegate::attachWithIME() {
    return ImeDispatcher::instance().attach(*this);
}

bool ImeDelegate::detachWithIME() {
    return ImeDispatcher::instance().detach(*this);
}

bool ImeDelegate::isAttachedWithIME() const {
    return ImeDispatcher::instance().holder() == this;
}

} // namespace engine
