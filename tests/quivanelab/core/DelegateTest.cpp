/*
 * Fires multicast events whose handlers append to a string passed by reference, so one comparison
 * shows which handlers ran, how often and in what order. Handlers also edit or destroy the event
 * in mid-call, or die before it. For script handlers, a recording engine logs what the event asks
 * of it. It sits in the shared ScriptBridge only while it lives, so the test without an engine
 * needs earlier ones to be gone.
 */
#include "quivanelab/core/Delegate.h"

#include <gtest/gtest.h>

namespace quivane {

// Stays incomplete here: an event must be able to carry a pointer to such a type and still hand
// its name to the engine.
class DeclaredOnly;

namespace {

using Event = delegates::CMultiDelegate1<std::string&>;

struct Listener {
    char name;
    void note(std::string& calls) { calls += name; }
    void noteTwice(std::string& calls) { calls.append(2, name); }
};

std::string fire(Event& event) {
    std::string calls;
    event(calls);
    return calls;
}

TEST(Delegate, CallsInOrderAndRemovesOneMatchingHandler) {
    Listener a{'a'};
    Listener b{'b'};
    Event event;
    event += newDelegate(&b, &Listener::note);
    event += newDelegate(&a, &Listener::noteTwice);
    event += newDelegate(&a, &Listener::note);
    event += newDelegate(&b, &Listener::note);
    EXPECT_EQ(fire(event), "baaab");
    // A fresh delegate matches by object and method. Of b's two equal handlers the earlier one
    // goes: dropping the later would give "baa".
    event -= newDelegate(&a, &Listener::note);
    event -= newDelegate(&b, &Listener::note);
    EXPECT_EQ(fire(event), "aab");
}

TEST(Delegate, ACallSkipsHandlersAddedOrRemovedDuringIt) {
    Listener removed{'r'};
    Listener added{'a'};
    Event event;
    event += [&](std::string&) {
        event -= newDelegate(&removed, &Listener::note);
        event += newDelegate(&added, &Listener::note);
    };
    event += newDelegate(&removed, &Listener::note);
    // The handler added in mid-call waits for the next fire. That fire adds a second one, which
    // again stays silent, hence a single "a".
    EXPECT_EQ(fire(event), "");
    EXPECT_EQ(fire(event), "a");
}

TEST(Delegate, AHandlerMayDestroyTheEvent) {
    Listener later{'l'};
    auto event = std::make_unique<Event>();
    *event += [&event, captured = std::string(40, 'x')](std::string& calls) {
        // The event is gone from here on, but the running closure must survive until it returns.
        // Its 40 characters outgrow the usual in-place string storage, so a closure freed too
        // early would read freed memory. The later handler must not run.
        event.reset();
        calls += captured.front();
    };
    *event += newDelegate(&later, &Listener::note);
    EXPECT_EQ(fire(*event), "x");
}

TEST(Delegate, ATrackerTakesItsHandlersWithIt) {
    struct Tracked : Listener, delegates::DelegateUnlink {};
    Event event;
    {
        Tracked tracked{{'t'}};
        // Declared after the tracker and so destroyed first: the tracker's own end must cope with
        // an event that no longer exists.
        Event shorterLived;
        shorterLived += newDelegate(&tracked, &Listener::note);
        event += newDelegate(&tracked, &Listener::note);
        // A lambda has no object to match, so it is tied to the tracker explicitly.
        event.add(tracked, [](std::string& calls) { calls += 'f'; });
        EXPECT_EQ(fire(event), "tf");
    }
    EXPECT_TRUE(event.empty());
    EXPECT_EQ(fire(event), "");
}

struct RecordingEngine : ScriptEngine {
    std::string calls;
    std::function<void()> onExecute = [] {};

    RecordingEngine() { ScriptBridge::getInstance()->setEngine(this); }
    ~RecordingEngine() override { ScriptBridge::getInstance()->setEngine(nullptr); }

    int note(const std::string& call) {
        calls += call + ' ';
        return 1;
    }

    void releaseHandler(int handler) override { note("release" + std::to_string(handler)); }
    void pushInt(int value) override { note(std::to_string(value)); }
    void pushBool(bool) override { note("bool"); }
    void pushNumber(double) override { note("number"); }
    void pushString(std::string_view) override { note("string"); }
    void pushObject(const void*, std::string_view typeName) override { note(std::string(typeName)); }
    int prepareHandler(int handler) override { return note("prepare" + std::to_string(handler)); }
    int prepareFunction(const std::string& function) override { return note(function); }
    void executeFunction(const std::string& function, int) override { note(function); }
    // Logs the argument count, not the handler, then lets a test change the event while a script
    // handler runs.
    void executeHandler(int, int argumentCount) override {
        note("run" + std::to_string(argumentCount));
        onExecute();
    }
};

TEST(Delegate, ScriptHandlersRunAfterTheNativeOnes) {
    RecordingEngine engine;
    {
        delegates::CMultiDelegate2<DeclaredOnly*, int> event;
        // The second 5 is not added again: the log holds one "prepare5". Handler 6 is removed
        // while 5 runs, so it is never prepared, and 5 is released only when the event dies.
        for (const int handler : {5, 6, 5})
            event.scriptHandlers().addScriptHandler(handler);
        event += [&](DeclaredOnly*, int) { engine.note("native"); };
        engine.onExecute = [&] { event.scriptHandlers().removeScriptHandler(6); };
        event(nullptr, 9);
        EXPECT_EQ(event.scriptHandlers().handlers(), std::vector{5});
    }
    EXPECT_EQ(engine.calls, "native prepare5 DeclaredOnly 9 run2 release6 release5 ");
}

TEST(Delegate, ScriptHandlersStayIdleWithoutAnEngine) {
    ScriptBridge& bridge = *ScriptBridge::getInstancePtr();
    ASSERT_EQ(bridge.engine(), nullptr);
    EXPECT_EQ(bridge.prepare(5), 0);
    EXPECT_EQ(bridge.prepare("f"), 0);
    LuaDelegate scripts;
    scripts.addScriptHandler(4);
    scripts.addScriptHandler(7);
    scripts.removeScriptHandler(4);
    scripts.clearScriptHandler();
    // With no engine to release them, the removed 4 leaves a marked slot and 7 outlasts the
    // clearing.
    EXPECT_EQ(scripts.handlers(), (std::vector{LuaDelegate::kRemoved, 7}));

    RecordingEngine engine;
    delegates::CMultiDelegate1<int> event;
    // Asks for the script list but adds nothing, so firing must not even push the argument.
    event.scriptHandlers();
    event(1);
    EXPECT_EQ(engine.calls, "");
}

} // namespace
} // namespace quivane
