#pragma once

#include "engine/base/Object.h"
#include "quivanelab/net/PacketMemory.h"

namespace qv {

/// The base of the network's shared objects, which threads hand to each other. It counts as every engine
/// object does, atomically, so `engine::Ref` holds it. It lives in packet memory, as it is made on one thread
/// and mostly freed on another.
class RefeCountObject : public engine::Object, public PacketMemoryObject {
public:
    RefeCountObject* retain() {
        Object::retain();
        return this;
    }
};

} // namespace qv
