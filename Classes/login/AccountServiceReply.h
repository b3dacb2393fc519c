#pragma once

// The values of a reply of the account service. A reply that is no XML has none.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {
class XMLNode;
}

namespace quivane {

class AccountServiceReply {
public:
    explicit AccountServiceReply(std::string_view xml);
    ~AccountServiceReply();

    std::optional<std::string> find(std::string_view name) const;
    /// Empty for a value that is missing.
    std::string get(std::string_view name) const { return find(name).value_or(""); }

    /// Whether "status" is 1.
    bool succeeded() const;
    std::string message() const { return get("message"); }

private:
    std::unique_ptr<qv::XMLNode> root_;
};

} // namespace quivane
