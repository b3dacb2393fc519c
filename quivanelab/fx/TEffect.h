#pragma once

// The definition of a particle effect, read from the content editor's XML (docs/formats.md). Every system
// that plays it holds a reference.

#include "engine/base/Ref.h"
#include "quivanelab/fx/ParticleLayer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv_g2d {

class TEffect : public engine::Object {
public:
    /// Null when the file cannot be parsed or a layer is unreadable.
    static engine::Ref<TEffect> createFromFile(const std::string& path);

    ~TEffect() override = default;

    /// A document without an effect gives an empty one.
    virtual bool initWithXML(const qv::XMLNode& root);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<ParticleLayer>& layers() const { return layers_; }
    const qv::Rectangle2D& boundingBox() const { return boundingBox_; }

protected:
    /// Nothing when the element is no layer.
    virtual std::optional<ParticleLayer> initLayer(const qv::XMLNode& node);
    /// Null for a class that is not known.
    virtual std::unique_ptr<ParticleAppearance> initParticleAppearance(const qv::XMLNode& node);
    /// Null for a class that is not known.
    virtual std::unique_ptr<ParticleOriginShape> initOriginShape(const qv::XMLNode& node);
    virtual void initTimeLine(const qv::XMLNode& node, ParticleLayer& layer);
    virtual ParticleTimeNode initTimeNode(const qv::XMLNode& node);
    virtual void initAffects(const qv::XMLNode& node, ParticleLayer& layer);
    /// Null for a name that is not known.
    virtual std::unique_ptr<ParticleAffect> initAffect(const qv::XMLNode& node);

private:
    void addKey(const qv::XMLNode* node, ParticleLayer& layer);

    int32_t id_ = 0;
    std::string name_;
    std::vector<ParticleLayer> layers_;
    qv::Rectangle2D boundingBox_;
};

} // namespace qv_g2d
