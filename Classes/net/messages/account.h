/*
 * Gives the packet numbers of module 0x10 as compile-time constants, usable as case labels. The
 * step from request to reply is not uniform, so a reply's number must be looked up here and not
 * computed. Some types have no reply constant, such as `GetNotice` and `MacInfo`.
 */
#pragma once

// Message types of the account and login service (module 0x10).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType LoginServer = 0x1002;
inline constexpr MessageType LoginServerReply = 0x1003;
inline constexpr MessageType AccountRegestration = 0x1004;
inline constexpr MessageType AccountRegestrationReply = 0x1005;
inline constexpr MessageType SelectServer = 0x1006;
inline constexpr MessageType SelectServerReply = 0x1007;
inline constexpr MessageType RefreshSeverList = 0x1008;
inline constexpr MessageType GetNotice = 0x100E;
inline constexpr MessageType ChangePass = 0x1010;
inline constexpr MessageType ChangePassReply = 0x1011;
inline constexpr MessageType ServerStateChanged = 0x1024;
// From here requests are mostly odd and replies even, the reverse of the pairs above: 0x1025 is
// answered by 0x1026.
inline constexpr MessageType CheckAccount = 0x1025;
inline constexpr MessageType CheckAccountReply = 0x1026;
inline constexpr MessageType CheckPass = 0x1027;
inline constexpr MessageType CheckPassReply = 0x1028;
inline constexpr MessageType UCAccountVerification = 0x1029;
// Twelve above its request, not one. Being equal to `MobileDisBind`, it cannot share a switch with
// it; the direction of the packet tells them apart.
inline constexpr MessageType UCAccountVerificationReply = 0x1035; ///< From the client, it is `MobileDisBind`.
inline constexpr MessageType MobileBind = 0x1031;
inline constexpr MessageType MobileBindReply = 0x1032;
inline constexpr MessageType BindCheckCode = 0x1033;
inline constexpr MessageType BindCheckCodeReply = 0x1034;
inline constexpr MessageType MobileDisBind = 0x1035;
inline constexpr MessageType MobileDisBindReply = 0x1036;
inline constexpr MessageType DisBindCheckCode = 0x1037;
inline constexpr MessageType DisBindCheckCodeReply = 0x1038;
inline constexpr MessageType FindAccountPass = 0x1039;
inline constexpr MessageType FindAccountPassReply = 0x103A;
inline constexpr MessageType MacInfo = 0x1040;
inline constexpr MessageType CheckUpdate = 0x1041;
inline constexpr MessageType CheckUpdateReply = 0x1042;
inline constexpr MessageType LoginServer_tw = 0x1043;
inline constexpr MessageType MobageToken = 0x1045;
// Even request and odd reply again: 0x1046 is answered by 0x1047.
inline constexpr MessageType LoginMobageServer = 0x1046;
inline constexpr MessageType LoginMobageServerReply = 0x1047;
inline constexpr MessageType SelectZoneServer = 0x1048;
inline constexpr MessageType SelectZoneServerReply = 0x1049;

} // namespace quivane::msg
