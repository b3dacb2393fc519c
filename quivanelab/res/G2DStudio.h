#pragma once

// The resource cache of one project of the content editor. It knows where the project keeps its actors,
// avatar parts, effects and scenes, and makes particle and avatar nodes by number. All that it adds to the
// cache is for the GL thread.

#include "engine/base/Ref.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/ResourceManager.h"

#include <map>
#include <string>

namespace qv_g2d {
class ParticleAppearance;
class ParticleAppearanceImage;
class ParticleAppearanceSprite;
struct TAvatar;
class TEffect;
} // namespace qv_g2d

namespace qv {

class AvatarDisplayNode;
class AvatarEffectNode;
class ParticleSystem;

class G2DStudio : public ResourceManager, public ResourceListener {
public:
    /// `root` is the project's folder without a trailing "/". Its output files end in "xml".
    explicit G2DStudio(std::string root);
    ~G2DStudio() override;

    void onRenderResource(CellResource*) override {}
    /// Also forgets the effect and avatar definitions.
    void destoryAll() override;

    // Null when the file cannot be loaded.
    virtual CellResource* getEffectResource(const std::string& name);
    virtual CellResource* getAvatarResource(const std::string& name);
    virtual CellResource* getActorResource(const std::string& name);
    virtual CellResource* getSceneResource(const std::string& name);

    /// A definition is read once, but bound to its pictures anew at every call. Null if it is unreadable.
    virtual qv_g2d::TEffect* loadParticleMetaData(const std::string& path);
    virtual qv_g2d::TEffect* createEffectMeta(int id);
    /// An autoreleased node, or null.
    virtual ParticleSystem* createEffect(int id);

    /// Bind an appearance to what it names; false when that is not to be found.
    virtual bool getParticleImage(qv_g2d::ParticleAppearanceImage* appearance);
    virtual bool getParticleSprite(qv_g2d::ParticleAppearanceSprite* appearance);

    /// A definition is read once. Null if it is unreadable.
    virtual qv_g2d::TAvatar* loadAvatarData(const std::string& path);
    virtual qv_g2d::TAvatar* createAvatarMeta(int id);
    /// An autoreleased node, or null.
    virtual AvatarDisplayNode* createAvatarNode(int id);
    virtual AvatarEffectNode* createAvatarEffectNode(int id);

protected:
    /// The ending of the output files, without the dot.
    void setExt(std::string ext) { ext_ = std::move(ext); }

    /// Unbinds the particle appearances that draw from it.
    void onDestoryResource(CellResource* resource) override;

    const std::string& root() const { return root_; }
    /// The path of a file in the project's save folder.
    std::string savedPath(const std::string& file) const;
    /// The path of a project's output, as "actor/10001/output/actor" with the extension.
    std::string outputPath(const std::string& kind, const std::string& name, const std::string& stem) const;

private:
    CellResource* resourceOf(const qv_g2d::ParticleAppearance& appearance);
    void bind(qv_g2d::ParticleAppearance* appearance, const std::string& effectPath);

    std::string ext_;
    std::string root_;
    std::map<std::string, engine::Ref<qv_g2d::TEffect>> effects_;
    std::map<std::string, engine::Ref<qv_g2d::TAvatar>> avatars_;
};

} // namespace qv
