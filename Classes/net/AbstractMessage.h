#pragma once

// The bases of the features' message classes: objects that know their type, and write themselves into a
// package or read themselves from one.

#include "Classes/net/messages/MessageType.h"
#include "engine/base/Object.h"

#include <memory>
#include <string>

namespace quivane {

class NetPackage;

class AbstractMessage : public engine::Object {
public:
    explicit AbstractMessage(MessageType type) : type_(type) {}

    /// The message that decodes packets of `type` for a `NetMessageListener`; null when there is none.
    static std::unique_ptr<AbstractMessage> createMessage(MessageType type);

    MessageType getType() const { return type_; }
    virtual MessageType gettype() const { return type_; }
    virtual void settype(MessageType type) { type_ = type; }

    /// Appends the fields of the body.
    virtual void write(NetPackage&) const {}

    /// Pops the fields of the body. Ask the package afterwards whether it was `truncated()`.
    virtual void read(NetPackage&) {}

private:
    MessageType type_;
};

/// A message to the server; `SendHandler::sendMessage` sends it.
class Request : public AbstractMessage {
public:
    using AbstractMessage::AbstractMessage;

    /// A request without fields has an empty body.
    void write(NetPackage&) const override {}
};

/// A message from the server.
class Response : public AbstractMessage {
public:
    using AbstractMessage::AbstractMessage;
};

/// A reply that the server may refuse. The header's result byte, given to the constructor, says which; a
/// refused one holds only the server's text.
class RefusableResponse : public Response {
public:
    RefusableResponse(MessageType type, bool success) : Response(type), success(success) {}

    std::string GetErrorMsg() const { return error; }

    bool success;
    std::string error;

protected:
    /// Reads the text of a refused reply; true when the body goes on, that is when it was not refused.
    bool readRefusal(NetPackage& package);
};

/// A unit's move, which is only ever read.
class MoveRequest : public Request {
public:
    static constexpr MessageType kType = 1;

    MoveRequest() : Request(kType) {}
    void read(NetPackage& package) override;

    uint32_t id = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

} // namespace quivane
