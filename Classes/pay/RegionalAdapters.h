#pragma once

// The SDKs of the regional editions' publishers, in the form of ChannelAdapters.h. Their advertisements and
// store purchases exist only on other platforms, so those operations do nothing here.

#include "Classes/pay/SdkCall.h"

#include <string>
#include <vector>

namespace quivane {

/// The adapters hold no state, so an operation may be called on the class or on its instance. The instance
/// is made on first use; deleting it clears `instance`, and the next `getInstance` makes another.
template <class Adapter> struct SharedAdapter {
    /// The instance, or null until the next `getInstance`.
    static inline Adapter* instance = nullptr;
    static Adapter* getInstance() {
        if (!instance)
            instance = new Adapter;
        return instance;
    }
    virtual ~SharedAdapter() {
        if (static_cast<SharedAdapter*>(instance) == this)
            instance = nullptr;
    }
};

// These hand a result of the Taiwan SDK to its receiver, if there is one.
void RegisterCallBack(int result, const char* text);
void LoginGameCallBack(int result, const char* text);
void ModificationPassCallBack(int result, const char* text);
void RechargeCallBack(int result, const char* text);
inline void InitServerCallBack(int, const char*) {}

/// The Taiwan publisher's editions. On this platform a request's callback is not passed on: the shell calls
/// the matching one of the functions above by itself. Its instance goes with the recharge screen that holds
/// it.
struct Sdk_tw : SharedAdapter<Sdk_tw> {
    using Callback = void (*)(int result, const char* text);

    static constexpr char kClass[] = "com/tolvar/sdk/tw/TWSDK";
    static constexpr SdkCall<SdkText> RechargeForAndroid{kClass, "RechargeTW"};
    static constexpr SdkCall<SdkText> InitServerListForAndroid{kClass, "initServerListTW"};
    static constexpr SdkCall<SdkText> openURL{kClass, "openURLTW"};

    static void registerAccount(SdkText account, SdkText password, Callback);
    /// `label` is the build's recharge label.
    static void registerAccountForHW(SdkText account, SdkText password, Callback, SdkText label);
    static void LoginGame(SdkText account, SdkText password, Callback);
    static void modificationPass(SdkText account, SdkText password, SdkText newPassword, Callback);
    static void Recharge(SdkText productId, SdkText partnerId, Callback, SdkText label);
    static void InitPartytrackEvent(int eventId);

    static void Init(int /*channelCode*/) {}
    static void InitServerList(SdkText, Callback) {}
    static void InitTapjoy(int) {}
};

/// Vietnam.
struct Sdk_vn : SharedAdapter<Sdk_vn> {
    static constexpr char kClass[] = "com/tolvar/jxsdk/JxSdkMgr";
    static constexpr SdkCall<> showJxsdkLoginView{kClass, "ShowLoginButton", "JxSdkMgr.showJxsdkLoginView()"};
    static constexpr SdkCall<SdkText> setServerID{kClass, "setServierID"};
    static constexpr SdkCall<> showPayUI{kClass, "showPayUI"};

    /// 1 shows the SDK's floating icon and 0 hides it.
    static void showIcon(int show);

    static void init() {}
    static void loginVn(SdkText, SdkText) {}
    static void registerVn(SdkText, SdkText) {}
    static void modificationPassVn() {}
    static void paymentVn() {}
    static void initInAppPurchase() {}
    static void deleteTransaction(SdkText) {}
    static void purchase(SdkText) {}
    static void initIAD() {}
    static void showIAD() {}
    static void hiddenIAD() {}
};

/// South-East Asia.
struct Sdk_Singapore : SharedAdapter<Sdk_Singapore> {
    static constexpr char kMolClass[] = "com/tolvar/mol/pay/MolPay";
    /// The order, the currency and the server.
    static constexpr SdkCall<SdkText, SdkText, SdkText> molPinPay{kMolClass, "molPinPay", "mol.molPinPay()"};
    /// The amount, and then the same.
    static constexpr SdkCall<int, SdkText, SdkText, SdkText> molWalletPay{kMolClass, "molWalletPay",
                                                                          "mol.molWalletPay()"};
    static constexpr SdkCall<SdkText> googplay{"com/tolvar/ggplay/GooglePlaySDK", "purchase",
                                               "ggplay.GooglePlaySDK()"};

    /// Reports an event to the attribution service, which on this platform takes only its name.
    static void purchaseEvent(SdkText name, SdkText value, SdkText currency);

    static void init() {}
    static void initIAD() {}
    static void showIAD(int) {}
    static void hideIAD() {}
};

/// Indonesia. Its one instance is made on first use; deleting it lets the next use make another.
struct Sdk_Ina {
    static inline Sdk_Ina* instance = nullptr;
    static Sdk_Ina* getInstance() {
        if (!instance)
            instance = new Sdk_Ina;
        return instance;
    }
    virtual ~Sdk_Ina() { instance = nullptr; }

    static constexpr SdkCall<> showLoginView{"com/tolvar/ina/gp/InaSdkMgr", "loginInaSdk",
                                             "InaSdkMgr loginInaSdk()"};

    static void showRechargeView(SdkText, SdkText) {}
};

/// The App Store and international editions.
struct Sdk_AppStore {
    using TransactionCallback = void (*)(const char* receipt);
    using LimitCallback = void (*)();

    static void purchaseReq(SdkText /*productId*/, TransactionCallback, LimitCallback) {}
    static void setTransactionCallBack(TransactionCallback) {}
    static void initTransaction() {}
    static void finishTransactionQueue(SdkText /*transactionId*/) {}
    static void releaseObj() {}
    /// The rating prompt.
    static void graded(int /*appId*/) {}

    static void initSDK() {}
    static void initInMobi() {}
    static void initIAD() {}
    static void showIAD(int) {}
    static void hiddenIAD() {}
    static void showGAD() {}
    static void hidenGAD() {}
};

class InAppPurchaseListener {
public:
    /// A store purchase has ended; without a receipt it was given up.
    virtual void purchaseListener(const std::string& receipt, const std::string& extra) = 0;

protected:
    ~InAppPurchaseListener() = default;
};

/// The store purchases of South-East Asia and Vietnam.
struct CInAppPurchase : SharedAdapter<CInAppPurchase> {
    /// The transactions that the store has yet to finish, and who hears of a purchase's end. The store's
    /// own platforms fill them; here they stay empty.
    std::vector<std::string> transactions;
    InAppPurchaseListener* listener = nullptr;

    static void checkTransaction() {}
    static void purchase(SdkText /*productId*/) {}
    static void setPurchaseCallBack(InAppPurchaseListener*) {}
    static void movePurchaseCallBack(InAppPurchaseListener*) {}
    static void addRransactionID(SdkText) {}
    static void deleteTransactionReceipt(SdkText) {}
};

} // namespace quivane
