#pragma once

#include <map>
#include <string>

namespace sample {

/// The accounts that the servers know.
struct Accounts {
    bool admits(const std::string& name, const std::string& password) const {
        const auto found = passwords.find(name);
        return found != passwords.end() && found->second == password;
    }

    std::map<std::string, std::string> passwords{{"demo", "demo123"}};
};

} // namespace sample
