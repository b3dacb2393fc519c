#include "engine/input/Touch.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Point Touch::getLocation() const {
    return Director::instance().convertToGL(location_);
}

Point Touch::getPreviousLocation() const {
    return Director::instance().convertToGL(previous_);
}

Point Touch::getLocationIn(const Node& node) const {
    return node.convertToNodeSpace(getLocation());
}

Point Touch::getPreviousLocationIn(const Node& node) const {
    return node.convertToNodeSpace(getPreviousLocation());
}

} // namespace engine
