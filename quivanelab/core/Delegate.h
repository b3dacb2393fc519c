// Multicast events.
//
//     button->touchEvent += newDelegate(this, &Shop::onBuy);   // until -=, clear() or the event's end
//     button->touchEvent.add(unlink_, [this](auto*) { ... });  // also until the member `unlink_` is
//     destroyed
//
// A handler may add and remove handlers, fire the event again or destroy it. Handlers added during a call
// wait for the next one; handlers removed during a call are not reached. Events belong to one thread.
#pragma once

#include "quivanelab/core/ScriptBridge.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace quivane {
namespace delegates {

/// What every handler has, whatever its arguments.
class DelegateBase {
public:
    virtual ~DelegateBase() = default;

    /// Whether both call the same member function on the same object.
    virtual bool sameTarget(const DelegateBase&) const { return false; }

    bool linked() const { return linked_; }
    void unlink() { linked_ = false; }

private:
    bool linked_ = true;
};

template <class... Args> class IDelegate : public DelegateBase {
public:
    virtual void invoke(Args... args) = 0;
};

/// Unlinks the handlers that it tracks when it is destroyed. Hold one as a member, or derive from it to have
/// every `newDelegate(this, ...)` tracked.
class DelegateUnlink {
public:
    DelegateUnlink() = default;
    DelegateUnlink(const DelegateUnlink&) = delete;
    DelegateUnlink& operator=(const DelegateUnlink&) = delete;
    ~DelegateUnlink() { unlinkAll(); }

    void track(std::weak_ptr<DelegateBase> handler);
    void unlinkAll();

private:
    std::vector<std::weak_ptr<DelegateBase>> handlers_;
};

inline DelegateUnlink* GetDelegateUnlink(DelegateUnlink* tracker) {
    return tracker;
}
inline DelegateUnlink* GetDelegateUnlink(const void*) {
    return nullptr;
}

template <class Object, class Result, class... Args> class MethodDelegate final : public IDelegate<Args...> {
public:
    using Method = Result (Object::*)(Args...);

    MethodDelegate(Object* object, Method method) : object_(object), method_(method) {}

    void invoke(Args... args) override { (object_->*method_)(args...); }

    bool sameTarget(const DelegateBase& other) const override {
        const auto* that = dynamic_cast<const MethodDelegate*>(&other);
        return that && that->object_ == object_ && that->method_ == method_;
    }

private:
    Object* object_;
    Method method_;
};

template <class Function, class... Args> class FunctionDelegate final : public IDelegate<Args...> {
public:
    explicit FunctionDelegate(Function function) : function_(std::move(function)) {}

    void invoke(Args... args) override { function_(args...); }

private:
    Function function_;
};

/// The handler list of an event, whatever its arguments.
class MultiDelegateBase {
public:
    MultiDelegateBase(const MultiDelegateBase&) = delete;
    MultiDelegateBase& operator=(const MultiDelegateBase&) = delete;

    /// Whether no native handler is linked.
    bool empty() const;
    /// Removes every native handler.
    void clear();

    /// The script handlers, which are called after the native ones.
    LuaDelegate& scriptHandlers();

protected:
    using Handlers = std::vector<std::shared_ptr<DelegateBase>>;

    MultiDelegateBase();
    ~MultiDelegateBase();

    void append(std::shared_ptr<DelegateBase> handler);
    void removeFirst(const DelegateBase& handler);

    Handlers handlers_;
    std::shared_ptr<LuaDelegate> scripts_;
};

template <class... Args> class CMultiDelegate : public MultiDelegateBase {
public:
    using Handler = std::shared_ptr<IDelegate<Args...>>;

    /// Appends a handler; a duplicate is called twice.
    CMultiDelegate& operator+=(Handler handler) {
        append(std::move(handler));
        return *this;
    }

    template <std::invocable<Args...> Function> CMultiDelegate& operator+=(Function function) {
        return *this += wrap(std::move(function));
    }

    /// Removes the first handler with the same object and member function.
    CMultiDelegate& operator-=(const Handler& handler) {
        removeFirst(*handler);
        return *this;
    }

    /// Appends a handler that lasts no longer than `tracker`.
    void add(DelegateUnlink& tracker, Handler handler) {
        tracker.track(handler);
        append(std::move(handler));
    }

    template <std::invocable<Args...> Function> void add(DelegateUnlink& tracker, Function function) {
        add(tracker, wrap(std::move(function)));
    }

    void operator()(Args... args) {
        // A handler may destroy the event, so nothing of `this` is touched once the first has run.
        const Handlers handlers = handlers_;
        const std::weak_ptr<LuaDelegate> scripts = scripts_;
        for (const auto& handler : handlers) {
            if (handler->linked())
                static_cast<IDelegate<Args...>&>(*handler).invoke(args...);
        }
        if (const auto alive = scripts.lock())
            callScripts(*alive, args...);
    }

private:
    template <class Function> static Handler wrap(Function function) {
        return std::make_shared<FunctionDelegate<Function, Args...>>(std::move(function));
    }

    static void callScripts(LuaDelegate& scripts, Args... args) {
        for (size_t i = 0; i < scripts.handlers().size(); ++i) {
            if (const int handler = scripts.handlers()[i]; handler != LuaDelegate::kRemoved)
                ScriptBridge::getInstance()->invoke(handler, args...);
        }
        scripts.merge_handlers();
    }
};

template <class A> using CMultiDelegate1 = CMultiDelegate<A>;
template <class A, class B> using CMultiDelegate2 = CMultiDelegate<A, B>;
template <class A, class B, class C> using CMultiDelegate3 = CMultiDelegate<A, B, C>;

} // namespace delegates

/// A handler, for an event's += and -=, that calls `method` on `object`.
template <class Target, class Object, class Result, class... Args>
std::shared_ptr<delegates::IDelegate<Args...>> newDelegate(Target* object,
                                                           Result (Object::*method)(Args...)) {
    auto handler = std::make_shared<delegates::MethodDelegate<Object, Result, Args...>>(object, method);
    if (auto* tracker = delegates::GetDelegateUnlink(object))
        tracker->track(handler);
    return handler;
}

} // namespace quivane
