/*
 * Turns the account service's text and the socket login's reply into `ServerList`s and single
 * entries. Text goes through `split` into `Record`s, which read their fields by position, and
 * `Record::server` builds the server that both the list and the recommendations use. A first text
 * is parsed into a new list, while a later one can be laid over that list by `refreshServerList`,
 * which changes states only and adds no server. The pieces are views into the caller's text, so it
 * must outlive them.
 */
#include "Classes/login/servers/ServerList.h"

#include "Classes/net/NetPackage.h"
#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <tuple>

namespace quivane {

namespace {

constexpr size_t kRecommendationsShown = 2;

// Positions in a record, counted from 0. Position 7 is not read, and the numbers after it must
// keep the gap.
enum Field : size_t {
    kAreaId = 0,
    kZoneNumber = 1,
    kZoneId = 2,
    kServerId = 3,
    kWorkState = 4,
    kShowState = 5,
    kPicId = 6,
    kAddress = 8,
    kPort = 9,
    kNumber = 10,
    kRoleLevel = 11,
    kRoleProfession = 12,
    kRoleRace = 13,
    kRoleGender = 14,
    kRecommended = 15,
    kName = 16,
};

/// Unlike `qv::stringSplit` it keeps an empty last piece, which counts as a field.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty piece in the middle is kept as well: "a,,b" gives "a", "" and "b", so later fields
    // keep their positions. The separator must not be empty, or the loop would never end.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

class Record {
public:
    explicit Record(std::string_view text) : fields_(split(text, ",")) {}

    bool has(Field field) const { return field < fields_.size(); }
    // The readers index without a check, so ask `has` first for the field or for one after it.
    int32_t number(Field field) const { return qv::stringToInt(fields_[field]); }
    uint8_t byte(Field field) const { return uint8_t(number(field)); }
    std::string_view text(Field field) const { return fields_[field]; }

    /// Needs the fields up to `kNumber`.
    ServerListInfo server() const {
        ServerListInfo server{.workState = byte(kWorkState),
                              .zoneId = number(kZoneId),
                              .serverId = number(kServerId),
                              .showState = byte(kShowState),
                              .picId = number(kPicId),
                              .address = qv::stringTrim(text(kAddress)),
                              .port = number(kPort),
                              .number = number(kNumber)};
        // Gender has the highest position of the four role fields, so this one test covers them
        // all. A shorter record leaves the level at 0, which means no role.
        if (has(kRoleGender))
            server.setRoleInfo(number(kRoleLevel), byte(kRoleGender), byte(kRoleProfession), byte(kRoleRace));
        return server;
    }

private:
    std::vector<std::string_view> fields_;
};

std::vector<Record> serverRecords(std::string_view text) {
    std::vector<Record> records;
    for (const std::string_view line : split(text, "||")) {
        // A record needs at least 11 fields. This also drops the empty piece that an empty text or
        // a trailing "||" leaves.
        if (Record record(line); record.has(kNumber))
            records.push_back(std::move(record));
    }
    return records;
}

// Looks for the server by zone id alone. The result stays `UnknownServer` when no server of the
// area has that id.
ListChange refreshArea(ServerListZoneInfo& area, const Record& record) {
    ListChange change = ListChange::UnknownServer;
    for (ServerListInfo& server : area.servers) {
        if (server.zoneId != record.number(kZoneId))
            continue;
        // Nothing to write here, but a change made to an earlier match must still be reported.
        if (server.workState == record.byte(kWorkState) && server.showState == record.byte(kShowState))
            return change == ListChange::States ? change : ListChange::None;
        server.workState = record.byte(kWorkState);
        server.showState = record.byte(kShowState);
        change = ListChange::States;
    }
    return change;
}

ServerListZoneInfo readArea(NetPackage& package) {
    ServerListZoneInfo area;
    area.id = package.popI32();
    area.name = package.popString();
    area.servers = readList<uint8_t>(package, [&area](NetPackage& body) {
        // The reply names no zone for the single server, so it gets the id of its area, which has
        // been read by now.
        ServerListInfo server{.zoneId = area.id};
        server.serverId = body.popI32();
        server.workState = body.popU8();
        server.serverName = body.popString();
        server.showState = body.popU8();
        server.picId = body.popI32();
        return server;
    });
    return area;
}

} // namespace

bool ServerEntryInfo::operator==(const ServerEntryInfo& other) const {
    // The tuple holds references into the two entries, so nothing is copied. Besides the last
    // role, `number` is left out of the comparison too.
    const auto compared = [](const ServerEntryInfo& entry) {
        const ServerListInfo& info = entry.server;
        return std::tie(entry.areaId, entry.recommended, info.serverId, info.zoneId, info.picId, info.address,
                        info.port, info.serverName, info.workState, info.showState);
    };
    return compared(*this) == compared(other);
}

ServerList parserServerList(std::string_view text) {
    ServerList list;
    for (const Record& record : serverRecords(text)) {
        // Areas stand in the order in which they first appear, and their records need not be
        // adjacent: records of areas 1, 2, 1 give two areas, the first with two servers.
        auto area = std::ranges::find(list, record.number(kAreaId), &ServerListZoneInfo::id);
        // Inserting can move the list's storage, so `area` has to take the returned iterator
        // before it is used below.
        if (area == list.end())
            area =
                list.insert(area, {.id = record.number(kAreaId), .zoneNumber = record.number(kZoneNumber)});
        area->servers.push_back(record.server());
    }
    return list;
}

ListChange refreshServerList(ServerList& list, std::string_view text) {
    ListChange overall = ListChange::None;
    for (const Record& record : serverRecords(text)) {
        const auto area = std::ranges::find(list, record.number(kAreaId), &ServerListZoneInfo::id);
        const ListChange change = area == list.end() ? ListChange::UnknownServer : refreshArea(*area, record);
        // States taken from earlier records stay in the list, although the result tells only of
        // the unknown server.
        if (change == ListChange::UnknownServer)
            return change;
        if (change == ListChange::States)
            overall = change;
    }
    return overall;
}

std::optional<ServerEntryInfo> parseUnitServer(std::string_view text) {
    const Record record(text);
    // Field 15 lies after all that `server` reads, the role included, so this test is enough for
    // the whole entry. The name after it may be missing.
    if (!record.has(kRecommended))
        return std::nullopt;
    ServerEntryInfo entry{record.number(kAreaId), record.server(), record.number(kRecommended) > 0};
    if (record.has(kName))
        entry.server.serverName = record.text(kName);
    return entry;
}

std::vector<std::string_view> recommendationRecords(std::string_view text) {
    std::vector<std::string_view> lines = split(text, "||");
    // The minimum keeps `resize` from adding empty records when there are fewer than two.
    lines.resize(std::min(lines.size(), kRecommendationsShown));
    return lines;
}

std::vector<ServerEntryInfo> parseRecommendation(std::string_view text) {
    std::vector<ServerEntryInfo> entries;
    // A short record among the first two is skipped and not replaced by the third, so the result
    // can hold fewer than two entries even for a long text.
    for (const std::string_view line : recommendationRecords(text)) {
        if (auto entry = parseUnitServer(line))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

ServerList readServerList(NetPackage& package) {
    return readList<uint8_t>(package, readArea);
}

} // namespace quivane
