#include "devtools/UserInfoManager.h"

#include "engine/GameObject.h"

UserInfoManager* UserInfoManager::Ins() {
    if (engine::GameObject* go = engine::GameObject::Find("UserInfoManager")) {
        if (auto* found = go->GetComponent<UserInfoManager>()) return found;
        return go->AddComponent<UserInfoManager>();
    }
    return engine::GameObject::Create("UserInfoManager")->AddComponent<UserInfoManager>();
}

void UserInfoManager::SetCardInfos(int32_t slotIndex, int32_t unitIndex) {
    Common::Models::T_Card* card = nullptr;
    for (auto& c : m_MyCards) {
        if (c.PosIdx == slotIndex) {
            card = &c;
            break;
        }
    }
    if (!card) card = &m_MyCards.emplace_back();
    card->UnitIdx = unitIndex;
    card->PosIdx = slotIndex;
}

void UserInfoManager::InitUser() {
    SetCardInfos(7, 0);
    SetCardInfos(3, 1);
}
