#include "net/ChatManager.h"

void ChatManager::Initialize() {
    normal_ = std::make_shared<Channel>(Channel{"normal", {}});
    guild_ = std::make_shared<Channel>(Channel{"guild", {}});
    privates_.clear();
}
