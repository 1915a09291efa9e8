/*
 * Finds or builds the iOS bridge component; its object survives scene loads, and a destroyed one
 * is replaced.
 */
#include "platform/DevicePlugins.h"

#include <string>

#include "engine/GameObject.h"

IOSPlugin& IOSPlugin::Ins() {
    if (IOSPlugin* live = ins.get()) return *live;
    engine::GameObject* go = engine::GameObject::Create(std::string(kObjectName));
    IOSPlugin* plugin = go->AddComponent<IOSPlugin>();
    engine::Object::DontDestroyOnLoad(go);
    ins = plugin;
    return *plugin;
}
