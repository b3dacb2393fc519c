#pragma once

// The transformation's profession lists: the professions it may take when it is created, and those it may
// change to, with their price.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <vector>

namespace quivane {

/// The professions offered to a new transformation.
class AvatarProfResponse : public Response {
public:
    AvatarProfResponse();
    /// A body cut short keeps the professions that it held; the package is marked.
    void read(NetPackage& package) override;

    /// The count as the server sent it.
    virtual int getSize() const { return professionCount; }
    virtual void setSize(int size) { professionCount = size; }
    const std::vector<int>& getProfs() const { return professions; }

    int professionCount = 0;
    std::vector<int> professions;
};

/// The professions that the transformation may change to. A non-zero selection type marks an entry.
class AvatarProfChangeResponse : public Response {
public:
    AvatarProfChangeResponse();
    /// A body cut short keeps the entries that it held, and the price stays 0; the package is marked.
    void read(NetPackage& package) override;

    virtual int getSize() const { return professionCount; }
    virtual void setSize(int size) { professionCount = size; }
    virtual int getNeedDia() const { return needDiamonds; }
    virtual void setNeedDia(int diamonds) { needDiamonds = diamonds; }
    const std::vector<int>& getProfs() const { return professions; }
    const std::vector<unsigned char>& getSelcteType() const { return selectTypes; }

    int professionCount = 0;
    std::vector<int> professions;
    std::vector<unsigned char> selectTypes; ///< At the same index as `professions`.
    int needDiamonds = 0;
};

} // namespace quivane
