#pragma once

// The one place where the client builds the packets that it sends, and where received packets are handed to
// the listeners of their type. GL thread only.
//
// A builder sends its arguments as they are: an integer as wide as its type, a text as a protocol string, a
// unit id as eight bytes (zeros for null). The definitions in requests/ show each body in wire order.

#include "Classes/net/messages/MessageType.h"
#include "Classes/unit/UnitId.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quivane {

class AbstractMessage;
class NetMessageListener;
class NetPackage;
class NetPackageListener;

/// The arguments of a login over the game socket. It borrows its texts for the call.
struct SocketLogin {
    uint8_t accountType = 0;  ///< The game's own account, or one of the distribution channels.
    std::string_view account; ///< For a channel, its user id.
    std::string_view password;
    int32_t platform = 0;
    int32_t updateVersion = 0;
    int16_t channelCode = 0;
    std::string_view deviceId;
};

/// The choices of the market's search panel; zeros for a plain listing.
using MarketFilters = std::array<uint8_t, 7>;

/// The fashion items being tried on; 0 for an empty place.
using DressSet = std::array<uint16_t, 6>;

class SendHandler {
public:
    SendHandler() = delete;
    virtual ~SendHandler() = default;

    /// A listener is held once for a type, however often it is added.
    static void addPackageListener(MessageType type, NetPackageListener* listener);
    static void removePackageListener(MessageType type, NetPackageListener* listener);
    static void addPackageListener(MessageType type, NetMessageListener* listener);
    static void removePackageListener(MessageType type, NetMessageListener* listener);

    /// Gives each listener of the package's type its own reader of the whole body. Listeners may be added,
    /// removed and destroyed meanwhile.
    static void checkPackages(const NetPackage& package);
    /// How many packages `checkPackages` has begun to hand out: while one is handed out, its own number.
    static uint64_t packageNumber();

    /// The types that have a package or message listener now, in ascending order.
    static std::vector<MessageType> listenedTypes();

    /// Sends a feature's own message object.
    static void sendMessage(const AbstractMessage& message);
    static void pingServer();

    // The account and login service.

    static void loginServer(const SocketLogin& login);
    static void AccountRegestration(std::string_view account, std::string_view password, uint16_t channelCode,
                                    uint16_t flag, std::string_view deviceId, uint8_t playedOffline);
    static void selectServer(std::string_view account, int32_t zoneId, int32_t serverId);
    static void refreshSeverList();
    static void getNotice();
    static void changePass(std::string_view account, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view newPasswordAgain);
    static void checkAccount(std::string_view account);

    /// Shares its type with `checkAccount`; the server tells them apart by the body.
    static void checkAccountPass(uint8_t kind, std::string_view text);
    static void checkPass(std::string_view password);

    /// Sends `login` without its device identity.
    static void UCAccountVerification(const SocketLogin& login);
    static void mobileBind(std::string_view account, std::string_view password, std::string_view phoneNumber);
    static void bindCheckCode(std::string_view account, std::string_view password,
                              std::string_view verificationCode);
    static void mobileDisBind(std::string_view account, std::string_view password,
                              std::string_view phoneNumber);
    static void disBindCheckCode(std::string_view account, std::string_view password,
                                 std::string_view verificationCode);
    static void findAccountPass(std::string_view phoneNumber);
    static void macInfo(std::string_view deviceId);
    static void checkUpdate(int32_t updateVersion, int32_t platform, int16_t channelCode);
    static void LoginServer_tw(std::string_view loginText);
    static void loginMobageServer(const SocketLogin& login, std::string_view first, std::string_view second,
                                  std::string_view third);
    static void selectZoneServer(std::string_view account, int32_t zoneId, int32_t serverId,
                                 std::string_view sign, uint64_t signTime);

    // Roles.

    /// `recruitCode` is sent only by the editions that ask for one.
    static void CreateRole(uint32_t serverId, std::string_view account, std::string_view roleName,
                           uint8_t nation, uint8_t profession, uint8_t gender, uint32_t manu, uint32_t model,
                           uint8_t resourceType, uint32_t roadId, uint8_t isRandomName,
                           std::string_view recruitCode);
    static void getRoles(std::string_view account, int32_t serverId);
    static void delRole(int32_t roleId, int32_t serverId);
    static void enterGame(std::string_view account, std::string_view validateKey, int32_t serverId,
                          std::string_view deviceId, int32_t channelCode, int32_t platform);
    static void exitGame();
    static void offLine();
    static void quitToRole();
    static void validateClient(std::string_view account, std::string_view validateKey);
    static void checkRoleName(std::string_view roleName);
    static void cancelQueue();

    // The clock, the shortcut bar and settings.

    /// Nothing sends it: the minimap shows the clock that the server pushes and never asks for it.
    static void requestSystemClock(uint32_t secondsSinceEpoch);
    static void useItemFast(uint8_t slot, UnitIdRef target);
    static void setItemFast(uint8_t shortcutSlot, UnitIdRef item);
    static void delFast(uint8_t shortcutSlot);
    static void updateFast(uint8_t sourceSlot, uint8_t destinationSlot);
    static void ShowPlayer(int32_t show);
    static void checkTime(int32_t secondsSinceLast);
    static void sendCheckCode(uint16_t kind, uint32_t code);
    static void sendCheckCode(uint16_t kind, MessageType type, uint32_t code);
    static void setPopUpOptions(uint8_t optionKind, uint8_t value);

    // The map, movement, death and travel.

    static void deadSelect(uint8_t choice);
    static void reqReturnTrip();
    static void changeMap(int16_t tileX, int16_t tileY, int8_t direction);
    static void notifyCurrentRes(std::span<const int32_t> resources);

    /// `x` and `y` are pixels. `moveState` travels in the header: 0 turned, 1 moving, 2 standing.
    static void userMove(uint16_t mapId, uint16_t x, uint16_t y, uint8_t direction, int8_t moveState,
                         uint16_t speed, int16_t heading);
    static void userAttack(uint32_t skillId, UnitIdRef target);
    static void gatherItem(UnitIdRef object, int16_t actionId);
    static void breakSkill();
    static void getRoots(int16_t mapId, int16_t x, int16_t y);
    static void getPlayerEqu();

    // Automatic fighting.

    static void loadOHSet();
    static void getPvPTime();
    static void startOnHook();
    static void stopOnHook();
    static void getOHItemList(uint8_t listKind);
    static void getOHItemDetail(int32_t itemNumber);

    // Skill displays, protection and simulated fights.

    static void getSkillDisplayConfig(int32_t skillId);
    static void removePvpProtect();
    static void lowMonsterDead(int32_t monsterNumber, UnitIdRef monster);
    static void lowUserDead();

    // The bag and the fashion bag.

    static void getPacksack();
    static void trimPacksack();
    static void itemDetail_player(int16_t slot, UnitIdRef item);

    /// `cellCount` is the index of the touched locked cell plus one.
    static void addPackFee(int32_t cellCount);
    static void addPack(int32_t cellCount);
    static void getItemObtainDetil(UnitIdRef item);
    static void getPacksackShopAndTrimTime();
    static void reqRoleBagDetailCache();
    static void getFashionPacksack();
    static void trimFashionPacksack();
    static void fashionItemDetail_player(int16_t slot, UnitIdRef item);
    static void getFashionPacksackTrimTime();
    static void getItemObtainFashionDetil(UnitIdRef item);
    static void reqFashBagDetailCache();

    // Trade with NPCs, and medals.

    static void queryHonorMedal();

    /// For an item type, `item` is `UnitId(templateId)`.
    static void npcPropItemDetail(UnitIdRef npc, uint8_t isConcreteItem, UnitIdRef item, uint8_t kind);
    static void queryPersonalContribution();
    static void openTradeUI();
    static void queryPVPMedal();

    // Worn equipment and its repair.

    static void getEquipPack();
    static void equipSelf(int16_t slot, UnitIdRef item);
    static void unequipSelf(int16_t slot, UnitIdRef item);
    static void itemDetail_equip(int16_t slot, UnitIdRef item);
    /// The VIP privilege's remote repair names a smith too, a fixed one of the player's nation, rather than
    /// an empty id.
    static void repairFee(uint8_t repairKind, UnitIdRef npc);
    static void repair(uint8_t repairKind, UnitIdRef npc);
    static void fashionEquipSelf(int16_t slot, UnitIdRef item);
    static void reqFindRepairNPC();
    static void reqEquipDetailCache();
    static void reqItemCache(uint8_t containerKind, int16_t slot);

    // The depot.

    static void requestDepot(UnitIdRef npc);
    static void depotPackup(UnitIdRef npc);
    static void depotItemDiscard(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count);
    static void depotDetailItem(UnitIdRef npc, int16_t slot, UnitIdRef item);
    static void depotItem(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count);
    static void withdrawItem(UnitIdRef npc, int16_t slot, UnitIdRef item, int16_t count);

    /// `cellCount` is the index of the touched locked cell plus one.
    static void addDepotFee(UnitIdRef npc, int32_t cellCount);
    static void addDepot(UnitIdRef npc, int32_t cellCount);

    // Item use, item details and refining.

    static void ohUserItem(uint8_t consumableKind);
    static void modifyName(UnitIdRef renamingItem, std::string_view newName);
    static void mailItemDetail(UnitIdRef mail, UnitIdRef item);
    static void missionItemDetail(uint32_t taskNumber, UnitIdRef rewardItem);
    static void itemDetail_itemTemplate(uint32_t templateId);
    static void itemDetailChat(int32_t ownerRoleId, UnitIdRef item);
    static void refiningMaterials(uint8_t place, int16_t slot, UnitIdRef item);
    static void updateItemInfo(UnitIdRef item);
    static void refining(uint8_t place, uint8_t flag, int16_t slot, UnitIdRef item);
    static void updateItem(UnitIdRef first, UnitIdRef second, uint8_t option);
    static void refiningRepairMaterials(uint8_t place, int16_t slot, UnitIdRef item);
    static void refiningRepair(uint8_t place, uint8_t repairOption, int16_t slot, UnitIdRef item);
    static void materialsLack(uint8_t place, uint16_t slot, UnitIdRef item);
    static void getItemLettering(UnitIdRef item, std::string_view text, uint8_t confirmed);
    static void useRefiningStone(uint8_t place, uint8_t slot, uint32_t stoneCount);

    // Sockets, gems, composing and awakening.

    /// `place` says whether the equipment lies in the bag or is worn.
    static void punchInfo(uint8_t place, UnitIdRef equipment);
    static void punch(uint8_t place, UnitIdRef equipment, uint8_t socketIndex);
    static void mount(uint8_t place, UnitIdRef equipment, UnitIdRef gem);
    static void disMount(uint8_t place, UnitIdRef equipment, uint8_t socketIndex);
    static void perfectDisMount(uint8_t place, UnitIdRef equipment, uint8_t socketIndex);
    static void mountInfo(uint8_t place, UnitIdRef equipment);
    static void gemInfo(uint8_t place, UnitIdRef equipment, uint32_t socketIndex);
    static void gemDismountFee(uint8_t place, UnitIdRef equipment, uint8_t socketIndex);
    static void gemCompInfo(uint8_t composeKind, uint32_t gemTemplateId);
    static void gemCompInfo(uint8_t composeKind, uint8_t place, UnitIdRef equipment, uint8_t socketIndex);
    static void gemComp(uint8_t composeKind, uint32_t gemTemplateId, uint16_t count);
    static void gemComp(uint8_t composeKind, uint8_t place, UnitIdRef equipment, uint8_t socketIndex,
                        uint16_t count);
    static void composeEquipDetail(int32_t recipeNumber);

    /// `second` may be null.
    static void composeEquip(UnitIdRef main, UnitIdRef second, uint8_t option);
    static void equipDecompose(UnitIdRef item);
    static void ceRemoveGem(UnitIdRef item, uint8_t socketIndex);

    /// Here and below, `source` is 3 for an item in the bag and 2 for a worn one.
    static void getFashionRenewInfo(UnitIdRef fashionItem, uint8_t source);
    static void fashionRenew(UnitIdRef fashionItem, uint8_t source);
    static void getFashionCompInfo(UnitIdRef fashionItem, uint8_t source);
    static void getFashionItemList(UnitIdRef fashionItem, uint8_t source);
    static void getFashionCompDetailByUnitId(UnitIdRef fashionItem, uint8_t source, UnitIdRef material,
                                             uint8_t kind);
    static void getFashionCompDetailByTempId(UnitIdRef fashionItem, uint8_t source, uint32_t templateId,
                                             uint8_t kind);
    static void gemChangeInfo(uint32_t gemTemplateId);
    static void gemChange(uint32_t sourceTemplateId, uint32_t requiredTemplateId, uint32_t count);
    static void itemDetail_GemChange(int32_t gemTemplateId);
    static void reqResolveItem(UnitIdRef item);
    static void reqResolveItemSure(UnitIdRef item);
    static void reqBestEquipByIndex(int32_t index);
    static void reqBestEquipFromComByIndex(uint32_t index);
    static void gemExchangeInfo(uint32_t gemTemplateId);
    static void gemExchange(uint32_t sourceTemplateId, uint32_t targetTemplateId, uint32_t count);
    static void itemDetail_GemExchange(int32_t gemTemplateId, uint8_t kind);
    static void wakeMaterials(uint8_t place, UnitIdRef equipment);
    static void wakeUp(uint8_t place, UnitIdRef equipment, uint8_t option);

    // Attributes, titles and the star chart.

    static void getGS();
    static void attributInfo();
    static void achieventPoint();
    static void titleList();
    static void changeTitle(uint32_t titleId);
    static void starMYZSNum();
    static void starMainInfo(uint32_t page);
    static void starOneDetail(uint32_t page, uint32_t star);
    static void starOneUpdate(uint32_t page, uint32_t star);

    // Mounts.

    static void getMountsInfo();
    static void getMountsMoreInfo();
    static void UpMounts(uint64_t mountId);
    static void getMountsFoster(uint64_t mountId);
    /// The foster screen sends the kind of the foster chosen: 1 for gold, 2 for diamonds, 3 for the super
    /// foster.
    static void MountsFosterSend(uint8_t fosterKind, uint64_t mountId);
    static void MountsFosterSave(uint64_t mountId);
    static void MountsTrainSend(uint64_t mountId);
    static void MountsTrainAffirm(uint64_t mountId);
    static void deleteMountsNewIcon(uint64_t mountId);
    static void MountsInherit(int8_t inheritKind, uint64_t sourceMountId, uint64_t targetMountId);
    static void getInheritMountsInfo(uint64_t sourceMountId, uint64_t targetMountId);
    static void MountsEvolveInfo(uint64_t mountId);
    static void MountsEvolve(uint64_t mountId);
    static void MountsSuperTrain(uint64_t mountId);
    static void MountsSuperTrainAffirm(uint64_t mountId);

    // The transformation form.

    static void reqAvatarPropList();
    static void reqCreateAvatar(uint8_t formIndex);
    static void reqAvatarOrUserGoBattle();
    static void reqAvatarChangeList();
    static void reqUserShow();
    static void itemDetail_AvatarEquip(int16_t slot, UnitIdRef item);
    static void reqChangeAvatar(uint8_t formIndex);
    static void reqAvatarEquip();
    static void reqAvatarShowAndEquip();
    static void reqBufAvatar(uint8_t formIndex);

    // Skills, emblems and soul skills, of the character and of its form.

    static void getSkillList();
    static void getAvatarSkillList();
    static void skillLearn(int32_t skillId);
    static void avatarSkillLearn(int32_t skillId);
    static void skillDown(int32_t skillId);
    static void avatarSkillDown(int32_t skillId);
    static void skillUp(int32_t skillId);
    static void avatarSkillUp(int32_t skillId);
    static void unlockSkill(uint32_t skillId);
    static void avatarUnlockSkill(uint32_t skillId);
    static void sureUnlock(uint32_t skillId);
    static void avatarSureUnlock(uint32_t skillId);
    static void skillReset();
    static void avatarSkillReset();
    static void getSkillInfo(int32_t skillId);
    static void getAvatarSkillInfo(int32_t skillId);
    static void skillEquip(int32_t skillId, uint8_t shortcutSlot);
    static void avatarSkillEquip(int32_t skillId, uint8_t shortcutSlot);

    /// Skill 0 asks for the overview.
    static void getSkillHeraldry(int32_t skillId);
    static void getAvatarSkillHeraldry(int32_t skillId);
    static void getSkillHeraldryDes(int32_t skillId);
    static void getAvatarSkillHeraldryDes(int32_t skillId);
    static void getSkillHeraldryAction(int32_t skillId, int32_t emblemId);
    static void getAvatarSkillHeraldryAction(int32_t skillId, int32_t emblemId);
    static void getSkillHeraldryCancelUse(int32_t skillId, int32_t emblemId);
    static void getAvatarSkillHeraldryCancelUse(int32_t skillId, int32_t emblemId);
    static void getSkillHeraldryLearnUpdate(int32_t skillId, int32_t emblemId);
    static void getAvatarSkillHeraldryLearnUpdate(int32_t skillId, int32_t emblemId);
    static void getSkillHeraldryAdd();
    static void getAvatarSkillHeraldryAdd();
    static void getSoulSkill(int32_t soulSkillId, int32_t value);
    static void getSoulPack();
    static void setSoulFast(int32_t soulSkillId);
    static void delSoulFast(int32_t soulSkillId);
    static void unlockSoulPackFee();
    static void addSoulPack(uint8_t count);
    static void reqSouleInfo();
    static void getSoulSkillTree();
    static void learnSoulSkill(int32_t soulSkillId);
    static void soulTreeDetail(int32_t soulSkillId);

    // Divination cards and the soul shop.

    static void getCardInfo(uint8_t drawKind);
    static void getAllCardInfo();

    /// `action`: 1 puts the card on, 2 takes it off.
    static void AdornEqu(uint8_t action, uint64_t cardId);
    static void sellCard(uint64_t cardId);
    static void getMoreCardInfo(uint64_t cardId);
    static void getBloodsoulSwallowList(uint64_t cardId);
    static void BolldsoulSwalloObj(uint64_t cardId, uint8_t option);
    static void getPackUpdate();
    static void bolldsoulGuide();
    static void bolldsouLock(uint64_t cardId, uint8_t lockFlag);
    static void getAutoSwallowTime(uint64_t cardId, uint32_t amount);
    static void AutoSwallow(uint64_t cardId, uint32_t amount);
    static void getAutoSwallowExp(uint64_t cardId);
    static void quickenUpgarde(uint64_t cardId);
    static void divineSoulUpLevel(uint64_t cardId);
    static void openSoulShop();
    static void getSoulShopItemInfo(uint32_t nameId, uint8_t colour);
    /// The byte after the name id is the article's colour, which the shop's own messages name it by; a buy is
    /// always of one article, so no count travels.
    static void soulShopBuy(uint32_t nameId, uint8_t colour);
    static void bolldsoulSend(MessageType type);

    // Pet cards.

    static void reqAssistPetList();

    // Soul stones.

    static void reqSoulStoneList();
    static void reqSoulStoneDetail(uint16_t stoneIndex);
    static void reqDeblockOneAttr(uint16_t stoneIndex, uint16_t attribute);
    static void reqResfreshAttr(uint16_t stoneIndex, uint16_t refreshKind);
    static void reqConfirmAttr(uint16_t stoneIndex);

    /// `action`: 2 locks, 1 unlocks.
    static void reqLockAttr(uint16_t stoneIndex, uint16_t attribute, uint16_t action);
    static void reqRefreshMaterialDetail(uint32_t materialTemplateId);
    static void reqCloseDetailMenu(uint16_t stoneIndex);
    static void reqUseDiamondsForSoulStoneRefresh(uint16_t stoneIndex, uint16_t option);
    static void reqUseDiamondsForSoulStoneDeblock(uint16_t stoneIndex, uint16_t option);
    static void reqSoulStoneEnhanceDetail(uint16_t stoneIndex);
    static void reqSoulStoneEnhance(uint16_t stoneIndex, uint8_t option, std::span<const uint16_t> materials);

    // The wishing well.

    static void requireTreviFountain();
    static void requireStartWish(uint8_t wishKind);
    static void getWishItemInfo(uint32_t itemId);

    // Tasks, NPC dialogues and questions.

    static void requestNPCMissionList(UnitIdRef npc);
    static void getSelfTaskList();
    static void getDailyTaskList();
    static void dailyTaskDetail(uint8_t dailyTaskIndex);
    static void dailyTaskAccept(uint8_t dailyTaskIndex);
    static void dailyTaskAbandon(uint8_t dailyTaskIndex);
    static void dailyTaskQuickFinish(uint8_t dailyTaskIndex);
    static void dailyTaskSetCartoonState(uint8_t dailyTaskIndex);
    static void requestChangePro(uint8_t newProfession);
    static void getQuestions(uint32_t questionSet);
    static void submitAnswers(UnitIdRef npc, uint32_t question, uint32_t chosenOption);
    static void getQuestionTopic(UnitIdRef npc);
    static void getNpcDialog(UnitIdRef npc);

    // Activities, active points and the roulette.

    /// `type` is one of the three `msg::GetHuoDongList` types; the hall's opening and limited lists have
    /// builders of their own.
    static void getHuoDongList(MessageType type);
    static void getHuoDongCanYu(int32_t activityId);
    static void getHuodongItemInfo(int32_t first, int32_t second);
    static void appStoreComments(uint32_t kind, uint32_t roleId);
    static void WeiboConfirm(uint32_t kind);
    /// Writes its own body, 1 and the session's role id, which the rating reward is paid against; the rating
    /// box's press adds nothing to it and sends this body, not an empty one.
    static void reqKoreaComment();
    static void getHuoDongListActive();
    static void getLimitHuoDongInfo(int32_t limitedActivityId);
    static void getLimitHuoDongReward(int32_t limitedActivityId, int32_t rewardIndex);
    static void getLimitHuoDongList();
    static void reqFirstRank();
    static void reqFirstRankAward(uint8_t first, uint8_t second);
    static void getActiveInof();
    static void getRewardMessage(int32_t first, uint8_t second);
    static void getActiveItemInof(uint32_t itemId);
    static void openRouletteReq(uint8_t rouletteKind);
    static void startRouletteReq(uint8_t rouletteKind);
    static void getRouletteItemInfo(uint32_t itemId);

    // Reward claims and the month card.

    static void getRewardItemInfo(uint32_t itemId, uint8_t kind);
    static void reqOnLineRewardItemList();

    /// Also opens the network-wait indicator.
    static void reqGetOnLineBigReward();

    /// Also opens the network-wait indicator.
    static void reqSignInDayInfo();

    /// Also opens the network-wait indicator.
    static void reqSignInRewardInfo();

    /// Also opens the network-wait indicator.
    static void reqGetSignInReward(int32_t day);
    static void reqSlicedDownList();
    static void reqSlicedDownClaim();
    static void reqLoginRewardInfo();
    static void reqGetLoginReward(uint32_t rewardIndex);
    static void reqMonthCardVip();
    static void reqMonthCardReward(uint32_t rewardId);

    // The manor.

    static void openManorRq();
    static void manorInfoRq();
    static void friendManorRq(uint8_t pageSize, uint8_t pageNumber);
    static void enterFriendManorRq(uint32_t friendRoleId);
    static void openLandRq(uint8_t fieldIndex);
    static void plantCropRq(uint8_t fieldIndex, uint32_t seedTemplateId);
    static void cropInfoRq(uint8_t fieldIndex);
    static void harvestCropRq(uint8_t harvestKind, uint8_t fieldIndex);
    static void helpFriendWateringRq(uint32_t friendRoleId, uint8_t fieldIndex);
    static void immediateHarvestFeeRq(uint8_t fieldIndex);
    static void openLandFeeInManorRq(uint8_t fieldIndex);
    static void manorBottleUpdate();
    static void manorGameStart(uint8_t startKind);
    static void manorGameFinish(uint32_t gameResult);
    static void manorFriendAdd();
    static void reqManorSeedPack();
    static void reqManorSeedInfo(uint32_t seedTemplateId);

    // Player lists and details.

    static void addPlayerList(uint8_t byName, int32_t roleId, std::string_view name, uint8_t listKind);
    static void addPlayerList(int32_t roleId, uint8_t listKind);
    static void addPlayerList(std::string_view name, uint8_t listKind);
    static void delPlayerList(int32_t roleId, uint8_t listKind);
    static void playerInfo(int32_t roleId);
    static void getNearInfo();
    static void playerEquipInfo(uint32_t roleId, UnitIdRef item, uint32_t templateId, uint16_t slot);
    static void addFoeByID(int32_t roleId);
    static void addFoeByName(std::string_view name);
    static void removeFoe(int32_t roleId);
    static void petInfo(int32_t ownerRoleId, UnitIdRef pet);

    // Chat.

    static void setChannelSetting(int32_t channels);
    static void getChannelSetting();
    static void chatDetail(int32_t ownerRoleId, UnitIdRef item);
    /// The first field is the receiver's role id where the sender has it (the automatic answer during
    /// automatic fighting answers the sender so), else 0 for a receiver known only by name.
    static void sendSecreteChatMessage(uint32_t receiverRoleId, std::string_view receiver,
                                       std::string_view content, std::span<const std::string> links,
                                       uint8_t itemFlag);
    static void sendChatMessage(uint32_t channel, std::string_view content,
                                std::span<const std::string> links, uint8_t itemFlag);
    static void reqChannelChatLimit(uint32_t channel);

    // Mail.

    static void getMailList(uint8_t itemsPerPage, uint8_t pagesPerRequest, int16_t firstPage);
    static void mailDetail(UnitIdRef mail);
    static void mailGetItem(UnitIdRef mail);
    static void mailDelete(UnitIdRef mail);
    static void mailGetAllItem();
    static void mailOneKeyDeleteAll();

    // Marriage.

    static void reqPrepPropose();
    /// The answer is one byte on the wire.
    static void reqAcceptDevorce(int16_t accept);
    static void reqWedingHall(UnitIdRef weddingHall);
    static void reqAccepted(uint8_t accept, uint8_t weddingKind);
    static void reqFriend2Hall(uint32_t roleId);
    static void reqPropose(uint8_t weddingKind);
    static void reqMarrayMsg(uint8_t kind);
    static void reqAgreemDevorcePre();
    static void reqAgreemDevorce();
    static void reqEnforcePre();
    static void reqDevorceEnforce();
    static void reqHallList();
    static void reqMoveOutHall();

    // The plaza.

    static void squareCacheDataRq();
    static void squarePlayerListRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                   uint8_t listKind);
    static void squareSearchFuzzyRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                    uint8_t filter1, uint8_t filter2, uint8_t filter3, uint8_t option);
    static void squareSearchExactRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                    std::string_view name);
    static void squarePlayerDetailRq(uint32_t roleId);
    static void squareDataModifyRq(std::string_view text, uint8_t choice1, uint8_t choice2, uint8_t choice3);
    static void squareSignatureRq(std::string_view signature);
    static void squareConcernRq(uint32_t roleId, uint8_t followFlag);
    static void squareFlowersInfoRq();
    static void squareFlowersSendRq(uint32_t roleId, uint8_t choice);
    static void squareMsgPlayerRq(uint32_t roleId);
    static void squareMsgSystemRq(uint32_t value);
    static void squareMsgSendRq(uint32_t roleId, std::string_view message);
    static void squareMsgPlayerDelRq(uint32_t messageId);
    static void squareMsgSystemDelRq(uint32_t messageId);

    // Teams, nations, rankings and other business between players.

    /// The friend window always sends mode 1; it has no list whose mode asks for another value.
    static void getPlayerList(uint8_t listKind, uint8_t mode);
    static void inviteTeam(int32_t roleId);
    static void kickoutTeam(int32_t roleId);
    static void teamInvite_Refuse(int32_t inviterRoleId);
    static void teamInvite_Agree(int32_t inviterRoleId);
    static void quitTeam();
    static void transferLeader(int32_t roleId);
    static void enterUnderCity(int32_t dungeonId, int32_t waitForTeam, uint8_t flag);
    static void pkRobot(uint8_t source, uint32_t index, uint8_t feeConfirmed);
    static void getPKRobotRankingList();
    static void randomRoleName();
    static void achieventRank();
    static void getFoeList();
    static void initNation();
    static void reqPlayerLegionName(int32_t roleId);
    static void reqRunBusinessPlayerInvite(std::string_view playerName);
    static void reqLegionBattleInfo();
    static void reqJoinLegionBattle(int32_t kind);
    static void reqClearLegionTimeLeft();
    static void reqLegionUnderCityRank();
    static void activeRankInfo(uint8_t rankingKind);

    // The market, purchase orders and the coin exchange.

    static void auctionOnSale(UnitIdRef npc, UnitIdRef item, uint16_t count, uint32_t price, uint8_t flag);
    static void cancelAuction(UnitIdRef npc, UnitIdRef sale);
    static void marketSearch(UnitIdRef npc, uint32_t page, uint8_t pageSize, const MarketFilters& filters,
                             std::string_view name);
    static void auctionBuy(UnitIdRef npc, UnitIdRef sale);
    static void onSaleInfo(UnitIdRef npc, uint8_t pageSize, uint32_t page);
    static void getOrderList(UnitIdRef npc, uint32_t page, uint8_t pageSize, uint8_t filter1, uint8_t filter2,
                             uint8_t filter3);
    static void searchSet(UnitIdRef npc);
    static void orderItemDetail(UnitIdRef npc, uint32_t templateId, uint8_t detailSource);
    static void onSaleDetail(UnitIdRef npc, UnitIdRef sale);
    static void orderPublish(UnitIdRef npc, uint32_t templateId, uint32_t count, uint32_t price,
                             uint8_t flag);
    static void myPublish(UnitIdRef npc, uint8_t pageSize, uint32_t page);
    static void publishedOrder(UnitIdRef npc, uint32_t page, uint8_t pageSize, const MarketFilters& filters,
                               std::string_view name);
    static void publishesItemDetail(UnitIdRef npc, uint32_t templateId);
    static void cancelPurchase(UnitIdRef npc, UnitIdRef order);
    static void supply(UnitIdRef npc, uint8_t supplyKind, UnitIdRef order, uint32_t templateId,
                       uint32_t count);
    static void marketTypeSearch(UnitIdRef npc, uint32_t page, uint8_t pageSize, const MarketFilters& filters,
                                 std::string_view name);
    static void evaluatePrice(UnitIdRef npc, uint32_t templateId);
    static void supplySet(UnitIdRef npc);
    static void quickSearch(UnitIdRef npc, uint32_t templateId, uint32_t page, uint8_t pageSize,
                            uint8_t filter);
    static void quickSearchOrder(UnitIdRef npc, uint32_t templateId, uint32_t page, uint8_t pageSize);
    static void exchange(UnitIdRef npc, uint32_t amount, uint32_t price, uint8_t flag);
    static void exchangeCancel(UnitIdRef npc, UnitIdRef offer);
    static void exchangeMyList(UnitIdRef npc, uint8_t pageSize, uint32_t page);
    static void exchangeList(UnitIdRef npc, uint8_t pageSize, uint32_t page, uint32_t low, uint32_t high,
                             uint8_t sort);
    static void exchangeConfirm(UnitIdRef npc, UnitIdRef offer);
    static void exchangeSet();

    // The item mall and the other shops.

    static void requestShoppingKindList();
    static void requestShoppingDetail(uint16_t shopAreaId);
    static void shopItemDetail(uint32_t shopItemId);
    static void shopItemBuy(uint16_t shopItemId, uint16_t count);
    static void shopSend(uint16_t shopItemId, uint16_t count, std::string_view receiverName);
    static void shopDressBuy(uint16_t value, const DressSet& items);
    static void getDressOption();
    static void getDressList(uint16_t areaId, uint8_t option1, uint8_t option2);
    static void shopDressBuyInfo(uint16_t value, const DressSet& items);
    static void shopItemBuyConfirm(uint16_t shopItemId, uint16_t count);
    static void shopSendConfirm(uint16_t shopItemId, uint16_t count, std::string_view receiverName);
    static void mysteryShopInfo();
    static void mysteryShopBuy(uint8_t goodsIndex);
    static void mysteryShopRefresh(uint8_t refreshKind);
    static void mysteryShopDetail(uint32_t itemId);
    static void activityShop();
    static void activityShopBuy(uint32_t goodsId, uint16_t count);
    static void activityShopDetail(uint32_t goodsId);
    static void getOnlineShopList();

    // Payments.

    static void rechargeAlipay(int32_t amount, int16_t channelCode);
    static void rechargeUmpay(int32_t amount, int16_t channelCode);
    static void rechargePP(int32_t amount, int16_t channelCode);
    static void rechargeGfan(int32_t amount, int16_t channelCode);
    static void rechargeYYH(int32_t amount, int16_t channelCode);
    static void rechargeXIAOMI(int32_t amount, int16_t channelCode);
    static void rechargeEgame(int32_t amount, int16_t channelCode);
    static void rechargeOPPO(int32_t amount, int16_t channelCode);
    static void rechargeRVKQ(int32_t amount, int16_t channelCode);
    static void rechargeWdj(int32_t amount, int16_t channelCode);
    static void rechargeSanxing(int32_t amount, int16_t channelCode);
    static void rechargeChangWan(int32_t amount, int16_t channelCode);
    static void recharge4399(int32_t amount, int16_t channelCode);
    static void rechargeWeigame(int32_t amount, int16_t channelCode);
    static void rechargeSohu(int32_t amount, int16_t channelCode);
    static void recharge91(int32_t amount, int16_t channelCode);
    static void rechargeKY(int32_t amount, int16_t channelCode);
    static void rechargePPW(int32_t amount, int16_t channelCode);
    static void rechargeDK(int32_t amount, int16_t channelCode);
    static void rechargeNibiru(uint32_t amount, int16_t channelCode);
    static void recharge37(int32_t amount, int16_t channelCode);
    static void rechargeITools(int32_t amount, int16_t channelCode);
    static void rechargeYouLong(int32_t amount, int16_t channelCode);
    static void rechargeLenovo(int32_t amount, int16_t channelCode);
    static void rechargeBykn(int32_t amount, int16_t channelCode);
    static void rechargeTianTian(int32_t amount, int16_t channelCode);
    static void rechargeShiYao(int32_t amount, int16_t channelCode);
    static void rechargeI4(int32_t amount, int16_t channelCode);
    static void rechargeJINLI(int32_t amount, int16_t channelCode);
    static void rechargeKuDong(int32_t amount, int16_t channelCode);
    static void rechargeMMY(int32_t amount, int16_t channelCode);
    static void rechargeYOUYOU(int32_t amount, int16_t channelCode);
    static void rechargeLVYOU(int32_t amount, int16_t channelCode);
    static void getCardRechargeList(int16_t channelCode);
    static void cardRechargeSubmit(uint8_t cardKind, int32_t cardValue, std::string_view cardNumber,
                                   std::string_view encodedPassword, int16_t channelCode);
    static void cdKeyExchangeRQ(std::string_view giftCode);
    static void popInfo(uint16_t kind, uint32_t popId, std::span<const uint32_t> values,
                        std::span<const uint64_t> items);
    static void rechargeMO9(int32_t amount, int16_t channelCode, std::string_view country,
                            std::string_view currency);
    static void rechargeDL(int16_t channelCode, std::string_view orderText);
    /// The store screen sends its chosen amount and channel code; a purchase that ends outside the screen
    /// sends 800 and the build's code, and the regional edition 0 and its store's code.
    static void appStore(int32_t amount, int16_t channelCode, std::string_view receipt);

    /// `cardKind` counts from 1 here.
    static void rechargeBDDK(uint8_t cardKind, int32_t cardValue, std::string_view cardNumber,
                             std::string_view encodedPassword, int16_t channelCode, std::string_view token);
    static void rechargePPS(int16_t channelCode, std::string_view orderText);
    static void rechargeMOBAGE(std::string_view product, int32_t amount, int16_t channelCode,
                               std::string_view token, std::string_view secret,
                               std::string_view verification);
    static void payConfirmMobageSdk(std::string_view verification, std::string_view token,
                                    std::string_view secret, std::string_view result);
    static void rechargeConfirmMOBAGE(std::string_view verification, std::string_view token,
                                      std::string_view secret, std::string_view result);
    static void rechargeSureYDMM(int32_t amount, int32_t channelCode, std::string_view order,
                                 std::string_view account);
    static void rechargeSina(int32_t amount, int16_t channelCode, const std::array<std::string, 6>& order);
    /// The token goes ahead of the user id, the reverse of their order here.
    static void rechargeAmazon(uint16_t channelCode, std::string_view userId, std::string_view token);
    static void rechargeE7WAN(int16_t channelCode);
    static void rechargeUC(int16_t channelCode, std::string_view orderText);
    static void rechargeTententQQ(int16_t channelCode, const std::array<std::string, 12>& order);
    static void rechargeWeb(uint8_t kind, int32_t amount, int16_t channelCode);
    static void getSingaporeOder(uint32_t amount, uint16_t channelCode);
    static void rechargeSingaporeRequest(uint16_t channelCode, std::string_view purchaseData,
                                         std::string_view signature);
    static void rechargePayPal(std::string_view item, int16_t channelCode);
    static void rechargeSMSPay(std::string_view text, int16_t channelCode);

    // The guild, its battle and its dungeon.

    static void reqLCheckSeting(uint8_t settingKind, int32_t value);
    static void reqLCheckSetInfo();
    static void reqChangeLegionQQ(std::string_view groupNumber);
    static void reqModfiLegionTax(uint32_t taxRate);
    static void reqLegionLog();
    static void reqChangeLegionPowers(std::span<const std::string> powers);
    static void reqLegionAuths(int32_t roleId);
    static void reqChangeAuth(int32_t roleId, uint8_t position);
    static void reqLegionPowers();
    static void exitLegionBattle();
    static void reqLegionUnderCityList();
    static void reqEnterLegionUnderCity(int32_t dungeonId);
    static void reqExitLegionUnderCity();
    static void reqGetSetLegionUndercityInfo();
    static void reqEditLegionUnderCityInfo(int32_t difficultyId, int32_t dungeonId, int32_t hour,
                                           int32_t minute);
    static void reqLegionUndercitySacrifice(UnitIdRef sacrificeObject);
    static void reqLegionUndercityAnswer(UnitIdRef object, UnitIdRef question, uint32_t answerIndex,
                                         std::string_view answerText);
    static void reqLegionUndercitySacrificeCheck(UnitIdRef sacrificeObject);

    // Dungeons, the tower of fate and the hall of heroes.

    static void requestUnderCityList(int32_t listKind);
    static void enterUnderCityVote(int32_t dungeonId, int32_t agree);
    static void cancelUnderCity();
    static void leaveUnderCity();
    static void underCityTurnOver(uint8_t value);
    static void getCardReward(uint8_t cardIndex);
    static void kickoutUCTeam(uint32_t roleId);
    static void kickoutUCTeamVote(uint32_t agree);
    static void callUCFriend(uint32_t roleId, std::string_view name);
    static void callFriendAnswer(uint32_t callerRoleId, uint32_t accept);
    static void getRewardDetail(uint8_t cardIndex);
    static void ucPowerUpFee();
    static void ucPowerUp();
    static void ucFast(int32_t dungeonId);
    static void getUnderCityQueryList(int32_t dungeonId);
    static void getRecoverpower();
    static void TOFRewardItem();
    static void TOFRewardGet();
    static void getPKRobotChallenge();
    static void getPKRobotDefend();
    static void getRefreshPKRobotChallengeInfo();
    static void refreshPKRobotChallenge();
    static void getPKRobotAward(uint8_t awardIndex);
    static void exitPKRobot();
    static void getPKRobotItemDetail(uint8_t itemIndex);
    static void reqYJFBSetting(uint32_t setting);
    static void reqYJFBGiftList();
    static void reqShareYJFBGift();

    // The battlefield and duels.

    static void battlefieldQueueJoin(UnitIdRef npc, uint8_t battlefieldKind);
    static void battlefieldJoin(uint8_t enter);
    static void getBattlefieldHelp();
    static void getBattlefieldList();
    static void battlefieldQueueQuit();
    static void battlefieldQuit();
    static void qieCuo(int32_t roleId);
    static void qieCuoInvite(uint8_t accept);
    static void awardsArticles(uint8_t choice);
    static void reqSpenilaGward(uint8_t rewardKind);
    static void reqSpecNpcInfo(uint8_t npcKind);

    // The seal battle, the world boss, the endless trial, the quiz and the snow battle.

    static void reqJoinSealBattle();
    static void reqQuitSealBattle(UnitIdRef npc);
    static void reqJoinWorldBoss();

    /// With a null `npc` the body is empty.
    static void reqQuitWorldBoss(UnitIdRef npc);
    static void reqJoinEndLessTrial();
    static void reqJoinEndLessTrial(uint8_t choice);

    /// With a null `npc` the body is empty.
    static void reqQuitEndLessTrial(UnitIdRef npc);
    static void answerJoin(uint8_t join);
    static void answerExit();
    static void answerExitMap();
    static void reqSnowBattle();
    /// The answer is one byte on the wire.
    static void reqAnswerSnowBattle(uint32_t accept);
    static void reqSBSkillChange(uint8_t skillIndex);
    static void exitSnowBattle();
    static void reqAnswerSnowBattleTeamTip();
    static void reqAnswerSnowBattleTeamLeaderTip();
};

} // namespace quivane
