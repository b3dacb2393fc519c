#include "quivanelab/core/Delegate.h"

#include <algorithm>

namespace quivane::delegates {

void DelegateUnlink::track(std::weak_ptr<DelegateBase> handler) {
    std::erase_if(handlers_, [](const auto& tracked) { return tracked.expired(); });
    handlers_.push_back(std::move(handler));
}

void DelegateUnlink::unlinkAll() {
    for (const auto& tracked : std::exchange(handlers_, {})) {
        if (const auto handler = tracked.lock())
            handler->unlink();
    }
}

MultiDelegateBase::MultiDelegateBase() = default;

MultiDelegateBase::~MultiDelegateBase() {
    clear();
    if (scripts_)
        scripts_->clearScriptHandler();
}

bool MultiDelegateBase::empty() const {
    return std::ranges::none_of(handlers_, &DelegateBase::linked);
}

void MultiDelegateBase::clear() {
    for (const auto& handler : std::exchange(handlers_, {}))
        handler->unlink();
}

LuaDelegate& MultiDelegateBase::scriptHandlers() {
    if (!scripts_)
        scripts_ = std::make_shared<LuaDelegate>();
    return *scripts_;
}

void MultiDelegateBase::append(std::shared_ptr<DelegateBase> handler) {
    std::erase_if(handlers_, [](const auto& held) { return !held->linked(); });
    handlers_.push_back(std::move(handler));
}

void MultiDelegateBase::removeFirst(const DelegateBase& handler) {
    const auto found = std::ranges::find_if(
        handlers_, [&](const auto& held) { return held->linked() && held->sameTarget(handler); });
    if (found == handlers_.end())
        return;
    (*found)->unlink();
    handlers_.erase(found);
}

} // namespace quivane::delegates
