// The script side of multicast delegates: the handler ids that an event holds, and the bridge that calls them
// in a script engine. The game attaches no engine, so the bridge stays idle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quivane {

class ScriptEngine {
public:
    virtual ~ScriptEngine() = default;

    virtual void releaseHandler(int handler) = 0;
    virtual void pushInt(int value) = 0;
    virtual void pushBool(bool value) = 0;
    virtual void pushNumber(double value) = 0;
    virtual void pushString(std::string_view value) = 0;
    virtual void pushObject(const void* object, std::string_view typeName) = 0;
    virtual int prepareHandler(int handler) = 0;
    virtual void executeHandler(int handler, int argumentCount) = 0;
    virtual int prepareFunction(const std::string& function) = 0;
    virtual void executeFunction(const std::string& function, int argumentCount) = 0;
};

/// Every operation does nothing, or gives 0, while no engine is attached.
class ScriptBridge {
public:
    static ScriptBridge* getInstance();
    static ScriptBridge* getInstancePtr() { return getInstance(); }

    /// The engine is borrowed; null detaches it.
    void setEngine(ScriptEngine* engine) { engine_ = engine; }
    ScriptEngine* engine() const { return engine_; }

    int prepare(int handler);
    int prepare(const std::string& function);
    void exec(int handler, int argumentCount);
    void exec(const std::string& function, int argumentCount);

    template <class T> void push(const T& value) {
        if (!engine_)
            return;
        if constexpr (std::is_same_v<T, bool>)
            engine_->pushBool(value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            engine_->pushInt(static_cast<int>(value));
        else if constexpr (std::is_floating_point_v<T>)
            engine_->pushNumber(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            engine_->pushString(value);
        else if constexpr (std::is_pointer_v<T>)
            engine_->pushObject(value,
                                className(signatureNaming<std::remove_cv_t<std::remove_pointer_t<T>>>()));
        else
            push(std::addressof(value));
    }

    template <class... Arguments> void invoke(int handler, const Arguments&... arguments) {
        prepare(handler);
        (push(arguments), ...);
        exec(handler, sizeof...(arguments));
    }

private:
    // Unlike `typeid`, this also names a class that is only declared.
    template <class T> static const char* signatureNaming() { return __PRETTY_FUNCTION__; }
    static std::string_view className(std::string_view signature);

    ScriptEngine* engine_ = nullptr;
};

/// The script handler ids of one event, in the order they were added.
class LuaDelegate {
public:
    /// Stands in for a removed id until `merge_handlers`, so that a call in progress keeps its place.
    static constexpr int kRemoved = 0;

    LuaDelegate() = default;
    LuaDelegate(const LuaDelegate&) = delete;
    LuaDelegate& operator=(const LuaDelegate&) = delete;
    ~LuaDelegate() { clearScriptHandler(); }

    int addScriptHandler(int handler);
    void removeScriptHandler(int handler);
    /// Releases every id in the engine; does nothing without one.
    void clearScriptHandler();
    void merge_handlers();

    const std::vector<int>& handlers() const { return handlers_; }

private:
    std::vector<int> handlers_;
};

} // namespace quivane
