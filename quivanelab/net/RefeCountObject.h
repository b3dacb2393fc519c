#pragma once

#include "engine/base/Object.h"

namespace qv {

/// The base of the network's shared objects, which threads hand to each other. It counts as every engine
/// object does, atomically, so `engine::Ref` holds it.
class RefeCountObject : public engine::Object {
public:
    RefeCountObject* retain() {
        Object::retain();
        return this;
    }
};

} // namespace qv
