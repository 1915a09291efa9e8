// The SDK wrapper's request parameter objects: VXParams, a record with one optional property
// per parameter, and ParamBuilder, a chaining builder. Each turns its set values into a flat
// map from the wrapper's parameter key to a text value, in a fixed order. Values pass
// unchanged (no escaping or trimming); enumerations are written by member name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/DotNetDictionary.h"

// The enumerations the parameter maps write (the wrapper's constant class holds them).
struct ParamConstants {
    enum class DeviceCd : int32_t {
        IPHONE = 0,
        IPAD = 1,
        ANDROID = 2,
        WEB = 3,
        WP = 4,
        WINDOWS = 5,
        WINPC = 6
    };
    enum class PlatformCd : int32_t { IPHONE = 0, IPAD = 1, ANDROID = 2, WEB = 3, WP = 4, WINDOWS = 5 };
    enum class Locale : int32_t { KR = 0, EN = 1, JP = 2 };
    enum class SnsCd : int32_t {
        TWT = 0,
        FB = 1,
        GOOGLE = 2,
        WEIBO = 3,
        KAIXIN = 4,
        VARRO = 5,
        RENREN = 6,
        CONTACT = 7,
        KAKAO = 8,
        SHARE = 9,
        GOLFZON = 10,
        DAUM = 11,
        NAVER = 12,
        CASHSLIDE = 13,
        ITEMBAY = 14,
        BAND = 15,
        MOBIRIX = 16,
        GMARKET = 17,
        BEATMUSIC = 18,
        OKCASHBACK = 19,
        TMONEY = 20
    };
    enum class ServiceProvider : int32_t {
        facebook = 0,
        google = 1,
        naver = 2,
        kakao = 3,
        varroplex = 4,
        bbm = 5,
        gamecenter = 6
    };
    // The member name; a value that names no member gives its decimal number.
    static std::string Name(DeviceCd v);
    static std::string Name(PlatformCd v);
    static std::string Name(Locale v);
    static std::string Name(SnsCd v);
    static std::string Name(ServiceProvider v);
};

using ParamMap = base::DotNetDictionary<std::string, std::string>;

class VXParams {
public:
    VXParams() = default;

    // The map of the set values; absent when two properties write the same key ("code" from both
    // code and appleAuthCode), with the reason in *error.
    std::optional<ParamMap> ToDictionary(std::string* error = nullptr) const;

    const std::optional<int32_t>& appId() const { return appId_; }
    void appId(std::optional<int32_t> v) { appId_ = std::move(v); }
    const std::optional<std::string>& appKey() const { return appKey_; }
    void appKey(std::optional<std::string> v) { appKey_ = std::move(v); }
    const std::optional<std::string>& appSecret() const { return appSecret_; }
    void appSecret(std::optional<std::string> v) { appSecret_ = std::move(v); }
    const std::optional<std::string>& appVersion() const { return appVersion_; }
    void appVersion(std::optional<std::string> v) { appVersion_ = std::move(v); }
    const std::optional<std::string>& udid() const { return udid_; }
    void udid(std::optional<std::string> v) { udid_ = std::move(v); }
    const std::optional<std::string>& accessToken() const { return accessToken_; }
    void accessToken(std::optional<std::string> v) { accessToken_ = std::move(v); }
    const std::optional<std::string>& checkToken() const { return checkToken_; }
    void checkToken(std::optional<std::string> v) { checkToken_ = std::move(v); }
    const std::optional<std::string>& osVersion() const { return osVersion_; }
    void osVersion(std::optional<std::string> v) { osVersion_ = std::move(v); }
    const std::optional<ParamConstants::DeviceCd>& deviceCd() const { return deviceCd_; }
    void deviceCd(std::optional<ParamConstants::DeviceCd> v) { deviceCd_ = std::move(v); }
    const std::optional<std::string>& releaseymd() const { return releaseymd_; }
    void releaseymd(std::optional<std::string> v) { releaseymd_ = std::move(v); }
    const std::optional<ParamConstants::SnsCd>& snsCd() const { return snsCd_; }
    void snsCd(std::optional<ParamConstants::SnsCd> v) { snsCd_ = std::move(v); }
    const std::optional<ParamConstants::Locale>& locale() const { return locale_; }
    void locale(std::optional<ParamConstants::Locale> v) { locale_ = std::move(v); }
    const std::optional<bool>& jailbreak() const { return jailbreak_; }
    void jailbreak(std::optional<bool> v) { jailbreak_ = std::move(v); }
    const std::optional<std::string>& extraInfo() const { return extraInfo_; }
    void extraInfo(std::optional<std::string> v) { extraInfo_ = std::move(v); }
    const std::optional<std::string>& deviceToken() const { return deviceToken_; }
    void deviceToken(std::optional<std::string> v) { deviceToken_ = std::move(v); }
    const std::optional<std::string>& inappId() const { return inappId_; }
    void inappId(std::optional<std::string> v) { inappId_ = std::move(v); }
    const std::optional<bool>& checkFirst() const { return checkFirst_; }
    void checkFirst(std::optional<bool> v) { checkFirst_ = std::move(v); }
    const std::optional<std::string>& receipt() const { return receipt_; }
    void receipt(std::optional<std::string> v) { receipt_ = std::move(v); }
    const std::optional<std::string>& productId() const { return productId_; }
    void productId(std::optional<std::string> v) { productId_ = std::move(v); }
    const std::optional<std::string>& payId() const { return payId_; }
    void payId(std::optional<std::string> v) { payId_ = std::move(v); }
    const std::optional<std::string>& externUserSrl() const { return externUserSrl_; }
    void externUserSrl(std::optional<std::string> v) { externUserSrl_ = std::move(v); }
    const std::optional<std::string>& memberId() const { return memberId_; }
    void memberId(std::optional<std::string> v) { memberId_ = std::move(v); }
    const std::optional<std::string>& memberIds() const { return memberIds_; }
    void memberIds(std::optional<std::string> v) { memberIds_ = std::move(v); }
    const std::optional<std::string>& member_ids() const { return member_ids_; }
    void member_ids(std::optional<std::string> v) { member_ids_ = std::move(v); }
    const std::optional<bool>& allow() const { return allow_; }
    void allow(std::optional<bool> v) { allow_ = std::move(v); }
    const std::optional<std::string>& code() const { return code_; }
    void code(std::optional<std::string> v) { code_ = std::move(v); }
    const std::optional<bool>& use() const { return use_; }
    void use(std::optional<bool> v) { use_ = std::move(v); }
    const std::optional<int64_t>& score() const { return score_; }
    void score(std::optional<int64_t> v) { score_ = std::move(v); }
    const std::optional<std::string>& itemTitle() const { return itemTitle_; }
    void itemTitle(std::optional<std::string> v) { itemTitle_ = std::move(v); }
    const std::optional<int32_t>& start() const { return start_; }
    void start(std::optional<int32_t> v) { start_ = std::move(v); }
    const std::optional<int32_t>& size() const { return size_; }
    void size(std::optional<int32_t> v) { size_ = std::move(v); }
    const std::optional<std::string>& provider() const { return provider_; }
    void provider(std::optional<std::string> v) { provider_ = std::move(v); }
    const std::optional<std::string>& providerClientId() const { return providerClientId_; }
    void providerClientId(std::optional<std::string> v) { providerClientId_ = std::move(v); }
    const std::optional<std::string>& providerUserSrl() const { return providerUserSrl_; }
    void providerUserSrl(std::optional<std::string> v) { providerUserSrl_ = std::move(v); }
    const std::optional<std::string>& providerAccessToken() const { return providerAccessToken_; }
    void providerAccessToken(std::optional<std::string> v) { providerAccessToken_ = std::move(v); }
    const std::optional<std::string>& providerRefreshToken() const { return providerRefreshToken_; }
    void providerRefreshToken(std::optional<std::string> v) { providerRefreshToken_ = std::move(v); }
    const std::optional<std::string>& appleAuthCode() const { return appleAuthCode_; }
    void appleAuthCode(std::optional<std::string> v) { appleAuthCode_ = std::move(v); }
    const std::optional<bool>& ad() const { return ad_; }
    void ad(std::optional<bool> v) { ad_ = std::move(v); }
    const std::optional<bool>& adNight() const { return adNight_; }
    void adNight(std::optional<bool> v) { adNight_ = std::move(v); }
    const std::optional<std::string>& memberCi() const { return memberCi_; }
    void memberCi(std::optional<std::string> v) { memberCi_ = std::move(v); }
    const std::optional<int64_t>& chosenMemberId() const { return chosenMemberId_; }
    void chosenMemberId(std::optional<int64_t> v) { chosenMemberId_ = std::move(v); }
    const std::optional<bool>& mobSvc() const { return mobSvc_; }
    void mobSvc(std::optional<bool> v) { mobSvc_ = std::move(v); }
    const std::optional<bool>& privacy() const { return privacy_; }
    void privacy(std::optional<bool> v) { privacy_ = std::move(v); }
    const std::optional<bool>& isForce() const { return isForce_; }
    void isForce(std::optional<bool> v) { isForce_ = std::move(v); }
    const std::optional<int64_t>& districtSrl() const { return districtSrl_; }
    void districtSrl(std::optional<int64_t> v) { districtSrl_ = std::move(v); }
    const std::optional<int64_t>& countrySrl() const { return countrySrl_; }
    void countrySrl(std::optional<int64_t> v) { countrySrl_ = std::move(v); }
    const std::optional<int32_t>& depth() const { return depth_; }
    void depth(std::optional<int32_t> v) { depth_ = std::move(v); }
    const std::optional<bool>& agreeMarketing() const { return agreeMarketing_; }
    void agreeMarketing(std::optional<bool> v) { agreeMarketing_ = std::move(v); }
    const std::optional<bool>& agreeMobileService() const { return agreeMobileService_; }
    void agreeMobileService(std::optional<bool> v) { agreeMobileService_ = std::move(v); }
    const std::optional<bool>& agreeKiva() const { return agreeKiva_; }
    void agreeKiva(std::optional<bool> v) { agreeKiva_ = std::move(v); }
    const std::optional<bool>& agreePrivary() const { return agreePrivary_; }
    void agreePrivary(std::optional<bool> v) { agreePrivary_ = std::move(v); }
    const std::optional<std::string>& token() const { return token_; }
    void token(std::optional<std::string> v) { token_ = std::move(v); }
    const std::optional<std::string>& packageList() const { return packageList_; }
    void packageList(std::optional<std::string> v) { packageList_ = std::move(v); }
    const std::optional<std::string>& option1() const { return option1_; }
    void option1(std::optional<std::string> v) { option1_ = std::move(v); }
    const std::optional<std::string>& option2() const { return option2_; }
    void option2(std::optional<std::string> v) { option2_ = std::move(v); }
    const std::optional<std::string>& option3() const { return option3_; }
    void option3(std::optional<std::string> v) { option3_ = std::move(v); }
    const std::optional<std::string>& option4() const { return option4_; }
    void option4(std::optional<std::string> v) { option4_ = std::move(v); }
    const std::optional<std::string>& option5() const { return option5_; }
    void option5(std::optional<std::string> v) { option5_ = std::move(v); }
    const std::optional<std::string>& captcha() const { return captcha_; }
    void captcha(std::optional<std::string> v) { captcha_ = std::move(v); }
    const std::optional<std::string>& feeling() const { return feeling_; }
    void feeling(std::optional<std::string> v) { feeling_ = std::move(v); }
    const std::optional<std::string>& accountSrl() const { return accountSrl_; }
    void accountSrl(std::optional<std::string> v) { accountSrl_ = std::move(v); }
    const std::optional<bool>& merge() const { return merge_; }
    void merge(std::optional<bool> v) { merge_ = std::move(v); }
    const std::optional<std::string>& version() const { return version_; }
    void version(std::optional<std::string> v) { version_ = std::move(v); }
    const std::optional<ParamConstants::PlatformCd>& platformCd() const { return platformCd_; }
    void platformCd(std::optional<ParamConstants::PlatformCd> v) { platformCd_ = std::move(v); }
    const std::optional<bool>& adTermsAgree() const { return adTermsAgree_; }
    void adTermsAgree(std::optional<bool> v) { adTermsAgree_ = std::move(v); }
    const std::optional<bool>& adNightAgree() const { return adNightAgree_; }
    void adNightAgree(std::optional<bool> v) { adNightAgree_ = std::move(v); }
    const std::optional<std::string>& storeId() const { return storeId_; }
    void storeId(std::optional<std::string> v) { storeId_ = std::move(v); }
    const std::optional<std::string>& tid() const { return tid_; }
    void tid(std::optional<std::string> v) { tid_ = std::move(v); }
    const std::optional<std::string>& userPayload() const { return userPayload_; }
    void userPayload(std::optional<std::string> v) { userPayload_ = std::move(v); }
    const std::optional<std::string>& signedData() const { return signedData_; }
    void signedData(std::optional<std::string> v) { signedData_ = std::move(v); }
    const std::optional<std::string>& data() const { return data_; }
    void data(std::optional<std::string> v) { data_ = std::move(v); }
    const std::optional<std::string>& gameAuth() const { return gameAuth_; }
    void gameAuth(std::optional<std::string> v) { gameAuth_ = std::move(v); }
    const std::optional<std::string>& referrer() const { return referrer_; }
    void referrer(std::optional<std::string> v) { referrer_ = std::move(v); }
    const std::optional<std::string>& deviceId() const { return deviceId_; }
    void deviceId(std::optional<std::string> v) { deviceId_ = std::move(v); }
    const std::optional<bool>& isReview() const { return isReview_; }
    void isReview(std::optional<bool> v) { isReview_ = std::move(v); }
    const std::optional<bool>& rewardOnly() const { return rewardOnly_; }
    void rewardOnly(std::optional<bool> v) { rewardOnly_ = std::move(v); }
    const std::optional<std::string>& rewardId() const { return rewardId_; }
    void rewardId(std::optional<std::string> v) { rewardId_ = std::move(v); }
    const std::optional<std::string>& snsUserSrl() const { return snsUserSrl_; }
    void snsUserSrl(std::optional<std::string> v) { snsUserSrl_ = std::move(v); }
    const std::optional<bool>& block() const { return block_; }
    void block(std::optional<bool> v) { block_ = std::move(v); }
    const std::optional<bool>& useYn() const { return useYn_; }
    void useYn(std::optional<bool> v) { useYn_ = std::move(v); }
    const std::optional<bool>& deleteVx() const { return deleteVx_; }
    void deleteVx(std::optional<bool> v) { deleteVx_ = std::move(v); }
    const std::optional<bool>& deleteContact() const { return deleteContact_; }
    void deleteContact(std::optional<bool> v) { deleteContact_ = std::move(v); }

private:
    std::optional<int32_t> appId_;
    std::optional<std::string> appKey_;
    std::optional<std::string> appSecret_;
    std::optional<std::string> appVersion_;
    std::optional<std::string> udid_;
    std::optional<std::string> accessToken_;
    std::optional<std::string> checkToken_;
    std::optional<std::string> osVersion_;
    std::optional<ParamConstants::DeviceCd> deviceCd_;
    std::optional<std::string> releaseymd_;
    std::optional<ParamConstants::SnsCd> snsCd_;
    std::optional<ParamConstants::Locale> locale_;
    std::optional<bool> jailbreak_;
    std::optional<std::string> extraInfo_;
    std::optional<std::string> deviceToken_;
    std::optional<std::string> inappId_;
    std::optional<bool> checkFirst_;
    std::optional<std::string> receipt_;
    std::optional<std::string> productId_;
    std::optional<std::string> payId_;
    std::optional<std::string> externUserSrl_;
    std::optional<std::string> memberId_;
    std::optional<std::string> memberIds_;
    std::optional<std::string> member_ids_;
    std::optional<bool> allow_;
    std::optional<std::string> code_;
    std::optional<bool> use_;
    std::optional<int64_t> score_;
    std::optional<std::string> itemTitle_;
    std::optional<int32_t> start_;
    std::optional<int32_t> size_;
    std::optional<std::string> provider_;
    std::optional<std::string> providerClientId_;
    std::optional<std::string> providerUserSrl_;
    std::optional<std::string> providerAccessToken_;
    std::optional<std::string> providerRefreshToken_;
    std::optional<std::string> appleAuthCode_;
    std::optional<bool> ad_;
    std::optional<bool> adNight_;
    std::optional<std::string> memberCi_;
    std::optional<int64_t> chosenMemberId_;
    std::optional<bool> mobSvc_;
    std::optional<bool> privacy_;
    std::optional<bool> isForce_;
    std::optional<int64_t> districtSrl_;
    std::optional<int64_t> countrySrl_;
    std::optional<int32_t> depth_;
    std::optional<bool> agreeMarketing_;
    std::optional<bool> agreeMobileService_;
    std::optional<bool> agreeKiva_;
    std::optional<bool> agreePrivary_;
    std::optional<std::string> token_;
    std::optional<std::string> packageList_;
    std::optional<std::string> option1_;
    std::optional<std::string> option2_;
    std::optional<std::string> option3_;
    std::optional<std::string> option4_;
    std::optional<std::string> option5_;
    std::optional<std::string> captcha_;
    std::optional<std::string> feeling_;
    std::optional<std::string> accountSrl_;
    std::optional<bool> merge_;
    std::optional<std::string> version_;
    std::optional<ParamConstants::PlatformCd> platformCd_;
    std::optional<bool> adTermsAgree_;
    std::optional<bool> adNightAgree_;
    std::optional<std::string> storeId_;
    std::optional<std::string> tid_;
    std::optional<std::string> userPayload_;
    std::optional<std::string> signedData_;
    std::optional<std::string> data_;
    std::optional<std::string> gameAuth_;
    std::optional<std::string> referrer_;
    std::optional<std::string> deviceId_;
    std::optional<bool> isReview_;
    std::optional<bool> rewardOnly_;
    std::optional<std::string> rewardId_;
    std::optional<std::string> snsUserSrl_;
    std::optional<bool> block_;
    std::optional<bool> useYn_;
    std::optional<bool> deleteVx_;
    std::optional<bool> deleteContact_;
};

class ParamBuilder {
public:
    explicit ParamBuilder(std::string accessToken) : accessToken_(std::move(accessToken)) {}
    ParamBuilder(std::string appId, std::string appKey, std::string appSecret)
        : appId_(std::move(appId)), appKey_(std::move(appKey)), appSecret_(std::move(appSecret)) {}

    ParamMap Build() const;

    ParamBuilder& AppId(std::string v) {
        appId_ = std::move(v);
        return *this;
    }
    ParamBuilder& AppKey(std::string v) {
        appKey_ = std::move(v);
        return *this;
    }
    ParamBuilder& AppSecret(std::string v) {
        appSecret_ = std::move(v);
        return *this;
    }
    ParamBuilder& AppVersion(std::string v) {
        appVersion_ = std::move(v);
        return *this;
    }
    ParamBuilder& Udid(std::string v) {
        udid_ = std::move(v);
        return *this;
    }
    ParamBuilder& AccessToken(std::string v) {
        accessToken_ = std::move(v);
        return *this;
    }
    ParamBuilder& Email(std::string v) {
        email_ = std::move(v);
        return *this;
    }
    ParamBuilder& Password(std::string v) {
        password_ = std::move(v);
        return *this;
    }
    ParamBuilder& OsVersion(std::string v) {
        osVersion_ = std::move(v);
        return *this;
    }
    ParamBuilder& DeviceCd(ParamConstants::DeviceCd v) {
        deviceCd_ = std::move(v);
        return *this;
    }
    ParamBuilder& Locale(ParamConstants::Locale v) {
        locale_ = std::move(v);
        return *this;
    }
    ParamBuilder& Jailbreak(bool v) {
        jailbreak_ = std::move(v);
        return *this;
    }
    ParamBuilder& ExtraInfo(std::string v) {
        extraInfo_ = std::move(v);
        return *this;
    }
    ParamBuilder& DeviceToken(std::string v) {
        deviceToken_ = std::move(v);
        return *this;
    }
    ParamBuilder& InappId(std::string v) {
        inappId_ = std::move(v);
        return *this;
    }
    ParamBuilder& CheckFirst(bool v) {
        checkFirst_ = std::move(v);
        return *this;
    }
    ParamBuilder& Receipt(std::string v) {
        receipt_ = std::move(v);
        return *this;
    }
    ParamBuilder& ProductId(std::string v) {
        productId_ = std::move(v);
        return *this;
    }
    ParamBuilder& PayId(std::string v) {
        payId_ = std::move(v);
        return *this;
    }
    ParamBuilder& ExternAccessToken(std::string v) {
        externAccessToken_ = std::move(v);
        return *this;
    }
    ParamBuilder& MemberId(std::string v) {
        memberId_ = std::move(v);
        return *this;
    }
    ParamBuilder& MemberIds(std::string v) {
        memberIds_ = std::move(v);
        return *this;
    }
    ParamBuilder& Member_Ids(std::string v) {
        member_ids_ = std::move(v);
        return *this;
    }
    ParamBuilder& Allow(bool v) {
        allow_ = std::move(v);
        return *this;
    }
    ParamBuilder& Message(std::string v) {
        message_ = std::move(v);
        return *this;
    }
    ParamBuilder& Nickname(std::string v) {
        nickname_ = std::move(v);
        return *this;
    }
    ParamBuilder& ProfileImgUrl(std::string v) {
        profileImgUrl_ = std::move(v);
        return *this;
    }
    ParamBuilder& PhoneNumber(std::string v) {
        phoneNumber_ = std::move(v);
        return *this;
    }
    ParamBuilder& Code(std::string v) {
        code_ = std::move(v);
        return *this;
    }
    ParamBuilder& Use(bool v) {
        use_ = std::move(v);
        return *this;
    }
    ParamBuilder& AppFriendOnly(bool v) {
        appFriendOnly_ = std::move(v);
        return *this;
    }
    ParamBuilder& VXFriendOnly(bool v) {
        vxFriendOnly_ = std::move(v);
        return *this;
    }
    ParamBuilder& Score(int64_t v) {
        score_ = std::move(v);
        return *this;
    }
    ParamBuilder& ItemTitle(std::string v) {
        itemTitle_ = std::move(v);
        return *this;
    }
    ParamBuilder& Start(int32_t v) {
        start_ = std::move(v);
        return *this;
    }
    ParamBuilder& Size(int32_t v) {
        size_ = std::move(v);
        return *this;
    }
    ParamBuilder& NewFriend(bool v) {
        newFriend_ = std::move(v);
        return *this;
    }
    ParamBuilder& Provider(ParamConstants::ServiceProvider v) {
        provider_ = ParamConstants::Name(v);
        return *this;
    }
    ParamBuilder& ProviderClientId(std::string v) {
        providerClientId_ = std::move(v);
        return *this;
    }
    ParamBuilder& ProviderUserSrl(std::string v) {
        providerUserSrl_ = std::move(v);
        return *this;
    }
    ParamBuilder& ProviderAccessToken(std::string v) {
        providerAccessToken_ = std::move(v);
        return *this;
    }
    ParamBuilder& ProviderRefershToken(std::string v) {
        providerRefreshToken_ = std::move(v);
        return *this;
    }
    ParamBuilder& Ci(std::string v) {
        ci_ = std::move(v);
        return *this;
    }
    ParamBuilder& CiIssueDate(std::string v) {
        ciIssueDate_ = std::move(v);
        return *this;
    }
    ParamBuilder& Ad(bool v) {
        ad_ = std::move(v);
        return *this;
    }
    ParamBuilder& AdNight(bool v) {
        adNight_ = std::move(v);
        return *this;
    }
    ParamBuilder& MemberCi(std::string v) {
        memberCi_ = std::move(v);
        return *this;
    }
    ParamBuilder& ChosenMemberId(int64_t v) {
        chosenMemberId_ = std::move(v);
        return *this;
    }
    ParamBuilder& MobSvc(bool v) {
        mobSvc_ = std::move(v);
        return *this;
    }
    ParamBuilder& Privacy(bool v) {
        privacy_ = std::move(v);
        return *this;
    }
    ParamBuilder& Offline(std::string v) {
        offline_ = std::move(v);
        return *this;
    }
    ParamBuilder& IsForce(bool v) {
        isForce_ = std::move(v);
        return *this;
    }
    ParamBuilder& Gender(std::string v) {
        gender_ = std::move(v);
        return *this;
    }
    ParamBuilder& DistrictSrl(int64_t v) {
        districtSrl_ = std::move(v);
        return *this;
    }
    ParamBuilder& CountrySrl(int64_t v) {
        countrySrl_ = std::move(v);
        return *this;
    }
    ParamBuilder& Depth(int32_t v) {
        depth_ = std::move(v);
        return *this;
    }

private:
    std::optional<std::string> appId_;
    std::optional<std::string> appKey_;
    std::optional<std::string> appSecret_;
    std::optional<std::string> appVersion_;
    std::optional<std::string> udid_;
    std::optional<std::string> accessToken_;
    std::optional<std::string> email_;
    std::optional<std::string> password_;
    std::optional<std::string> osVersion_;
    ParamConstants::DeviceCd deviceCd_ = ParamConstants::DeviceCd::IPHONE;
    ParamConstants::Locale locale_ = ParamConstants::Locale::KR;
    std::optional<bool> jailbreak_;
    std::optional<std::string> extraInfo_;
    std::optional<std::string> deviceToken_;
    std::optional<std::string> inappId_;
    std::optional<bool> checkFirst_;
    std::optional<std::string> receipt_;
    std::optional<std::string> productId_;
    std::optional<std::string> payId_;
    std::optional<std::string> externAccessToken_;
    std::optional<std::string> memberId_;
    std::optional<std::string> memberIds_;
    std::optional<std::string> member_ids_;
    std::optional<bool> allow_;
    std::optional<std::string> message_;
    std::optional<std::string> nickname_;
    std::optional<std::string> profileImgUrl_;
    std::optional<std::string> phoneNumber_;
    std::optional<std::string> code_;
    std::optional<bool> use_;
    std::optional<bool> appFriendOnly_;
    std::optional<bool> vxFriendOnly_;
    std::optional<int64_t> score_;
    std::optional<std::string> itemTitle_;
    std::optional<int32_t> start_;
    std::optional<int32_t> size_;
    std::optional<bool> newFriend_;
    std::optional<std::string> provider_;
    std::optional<std::string> providerClientId_;
    std::optional<std::string> providerUserSrl_;
    std::optional<std::string> providerAccessToken_;
    std::optional<std::string> providerRefreshToken_;
    std::optional<std::string> ci_;
    std::optional<std::string> ciIssueDate_;
    std::optional<bool> ad_;
    std::optional<bool> adNight_;
    std::optional<std::string> memberCi_;
    std::optional<int64_t> chosenMemberId_;
    std::optional<bool> mobSvc_;
    std::optional<bool> privacy_;
    std::optional<std::string> offline_;
    std::optional<bool> isForce_;
    std::optional<std::string> gender_;
    std::optional<int64_t> districtSrl_;
    std::optional<int64_t> countrySrl_;
    std::optional<int32_t> depth_;
};
