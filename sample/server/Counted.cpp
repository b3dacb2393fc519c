#include "sample/server/Counted.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace sample {
namespace {

using namespace std::string_view_literals;

/// Endings whose plural is their own, matched on the end of the head noun.
constexpr std::array kIrregular{
    std::pair{"tooth"sv, "teeth"sv},   std::pair{"foot"sv, "feet"sv},    std::pair{"leaf"sv, "leaves"sv},
    std::pair{"sheaf"sv, "sheaves"sv}, std::pair{"loaf"sv, "loaves"sv},  std::pair{"wolf"sv, "wolves"sv},
    std::pair{"knife"sv, "knives"sv},  std::pair{"staff"sv, "staves"sv}, std::pair{"mouse"sv, "mice"sv},
};

/// Head nouns that are not counted: "3 Iron Ore" and "3 Iron Ores" both read wrong.
constexpr std::array kUncounted{"ore"sv,     "oil"sv,   "tea"sv,  "bread"sv, "mail"sv,  "plate"sv,
                                "armour"sv,  "cloth"sv, "silk"sv, "wool"sv,  "dust"sv,  "ash"sv,
                                "wood"sv,    "water"sv, "meat"sv, "fish"sv,  "sheep"sv, "deer"sv,
                                "leather"sv, "gear"sv,  "iron"sv, "gold"sv,  "silver"sv};

bool isVowel(char letter) {
    return std::string_view("aeiou").find(letter) != std::string_view::npos;
}

std::string lower(std::string_view word) {
    std::string low(word);
    std::ranges::transform(low, low.begin(), [](unsigned char each) { return char(std::tolower(each)); });
    return low;
}

/// The plural of one word, its case kept; none for a word that is not a plain noun or is plural already.
std::optional<std::string> pluralWord(std::string_view word) {
    if (word.size() < 2 || !std::ranges::all_of(word, [](unsigned char each) { return std::isalpha(each); }))
        return std::nullopt;
    const std::string low = lower(word);
    if (std::ranges::find(kUncounted, std::string_view(low)) != kUncounted.end())
        return std::nullopt;
    for (const auto& [one, many] : kIrregular) {
        if (low.ends_with(one)) {
            const size_t stem = word.size() - one.size();
            std::string plural = std::string(word.substr(0, stem)) + std::string(many);
            if (std::isupper(static_cast<unsigned char>(word[stem])))
                plural[stem] = char(std::toupper(static_cast<unsigned char>(plural[stem])));
            return plural;
        }
    }
    const auto ends = [&](std::string_view ending) { return std::string_view(low).ends_with(ending); };
    // A word in "s" is most often plural already ("Boots", "Greaves"); "ss" is not.
    if (ends("s") && !ends("ss"))
        return std::nullopt;
    if (ends("ss") || ends("x") || ends("z") || ends("ch") || ends("sh"))
        return std::string(word) + "es";
    if (ends("y") && !isVowel(low[low.size() - 2]))
        return std::string(word.substr(0, word.size() - 1)) + "ies";
    return std::string(word) + "s";
}

} // namespace

std::optional<std::string> pluralOf(std::string_view name) {
    // The head noun of "Banner of Valour" or "Pearl of the Deep" is the word before "of".
    const size_t of = name.find(" of ");
    const std::string_view head = name.substr(0, of);
    const std::string_view rest = of == std::string_view::npos ? std::string_view() : name.substr(of);
    const size_t space = head.rfind(' ');
    const size_t start = space == std::string_view::npos ? 0 : space + 1;
    const std::optional<std::string> plural = pluralWord(head.substr(start));
    if (!plural)
        return std::nullopt;
    return std::string(head.substr(0, start)) + *plural + std::string(rest);
}

std::string counted(uint32_t count, std::string_view name) {
    if (count == 1)
        return "1 " + std::string(name);
    if (const std::optional<std::string> plural = pluralOf(name))
        return std::to_string(count) + " " + *plural;
    return std::string(name) + " x" + std::to_string(count);
}

} // namespace sample
