#pragma once

// The game server's answers to an order of the payment services (Alipay 0x4c13, Umpay 0x4c15, MO9 0x4c1a),
// as the recharge screen that asked takes them: the net wait closes, a refusal shows the server's text in
// red, and an order read whole goes to the payment class of the shell. A short one starts no payment.

namespace quivane {

class NetPackage;

void answerAlipayOrder(NetPackage& package);
void answerUmpayOrder(NetPackage& package);
void answerMO9Order(NetPackage& package);

} // namespace quivane
