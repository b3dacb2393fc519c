"""The recharge screens of the Vietnam and South-East Asia editions. Their first two layouts also serve the
store products of the channels that sell diamonds as products: each screen looks only for its own buttons."""
from areas.pay._edition_frames import diamonds, heading, products, recharge_window
from builder.content import Text
from builder.layout import *

AMOUNTS = (60, 300, 980, 1980)


# The channels' store products: the name of each button, and the product in its user data.
CHANNEL_PRODUCTS = [(f"tolvar.recharge.item{n}", f"{amount} diamonds", f"diamonds_{amount}")
                    for n, amount in enumerate((60, 300, 980), 1)]


def in_app():
    return products(diamonds(AMOUNTS, lambda amount: f"com.quivanelab.tolvar{amount}"))


def mol(currency):
    # The user data of a MOL button is the amount to order, that of a Google Play button the store's product.
    return products([("mol_pin", f"MOL card, 10 {currency}", "10"), ("mol_wallet", f"MOL wallet, 30 {currency}", "30"),
                     ("googplay_sgd" if currency == "SGD" else "googplay_mry", "Google Play",
                      f"tolvar.googleplay.{currency.lower()}300")], columns=3)


def store():
    # The second product has no price of its own, so its purchase reports no event.
    return products([("ios", "300 diamonds", "com.KestryNetwork.TOLVAR_300"),
                     ("ios", "45 diamonds", "com.KestryNetwork.TOLVAR_45")], columns=2)


def build(content):
    content.layout("chongzhi/ui_sdk_chongzhi.gui.xml", recharge_window(
        "Recharge", heading("Store products"), products(CHANNEL_PRODUCTS, columns=3), heading("In-app products"),
        in_app(), heading("Cards and wallets"), mol("SGD"), h=380))
    content.layout("chongzhi/ui_sdk_chongzhi1.gui.xml", recharge_window(
        "Recharge", heading("Shop products"), products(CHANNEL_PRODUCTS, columns=3), heading("In-app products"),
        in_app(), h=300))
    for file, currency in (("ui_sdk_chongzhi_mol_xin", "SGD"), ("ui_sdk_chongzhi_mol_mry", "MYR"),
                           ("ui_sdk_chongzhi_cn", "SGD"), ("ui_sdk_chongzhi_mol_xin_cn", "SGD"),
                           ("ui_sdk_chongzhi2", "SGD")):
        content.layout(f"chongzhi/{file}.gui.xml", recharge_window(
            "Recharge", heading("Cards and wallets"), mol(currency)))
    for file in ("ui_sdk_chongzhi_IOS", "ui_sdk_chongzhi_IOS_cn"):
        content.layout(f"chongzhi/{file}.gui.xml", recharge_window(
            "Recharge", heading("From the store"), store(), heading("Cards and wallets"), mol("SGD"), h=300))
    content.texts(Text.WARNING, {9601: "The payment could not be reported. Tell support if the diamonds do not come."})
