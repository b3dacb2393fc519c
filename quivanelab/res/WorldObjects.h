#pragma once

// The things that the content editor places in a scene. A world set holds them by value.

#include <cstdint>
#include <map>
#include <string>

namespace qv {

struct WorldObjectSprite {
    int32_t index = 0;
    std::string sprName;
    std::string id;     ///< The sprite set to show.
    std::string images; ///< The image set that it draws from.
    int32_t animateId = 0;
    int32_t frameId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0; ///< The drawing layer.
    std::string sprData;
};

struct WorldObjectMap {
    int32_t index = 0;
    std::string mapName;
    std::string id;     ///< The map set to show.
    std::string images; ///< The image set that it draws from.
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    std::string data;
};

struct WorldObjectImage {
    int32_t index = 0;
    std::string imgName;
    std::string id; ///< The image set.
    int32_t tileId = 0;
    int32_t anchor = 0; ///< An `ImageAnchor`: the point of the tile that lies at (x, y).
    int32_t trans = 0;  ///< A tile transform code.
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    std::string imgData;
};

struct WorldObjectWaypoint {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string pathData;
    /// Points into the world set that was read from the file, also in a copy.
    std::map<int32_t, const WorldObjectWaypoint*> links;
};

struct WorldObjectRegion {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string regionData;
};

struct WorldObjectEvent {
    int32_t index = 0;
    int32_t id = 0;
    std::string eventName;
    std::string eventFile;
    int32_t x = 0;
    int32_t y = 0;
    std::string eventData;
};

/// A particle effect in a scene. It comes from the editor's saved scene, not from a world set.
struct WorldObjectPartical {
    std::string name;
    float x = 0;
    float y = 0;
    float z = 0;
    int32_t templateEffectId = 0;
};

} // namespace qv
