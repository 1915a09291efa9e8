// A scene component reached by its type: found on the scene object named after the type (or
// made with that object) on first use, and cached until that object goes. Unlike the
// managers that live across scenes, it stays with its scene.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

template <class T>
class Singleton {
public:
    static T* Instance() {
        if (T* cached = instance().get()) return cached;
        engine::GameObject* obj = engine::GameObject::Find(T::kSingletonName);
        if (!obj) obj = engine::GameObject::Create(std::string(T::kSingletonName));
        T* c = obj->GetComponent<T>();
        if (!c) c = obj->AddComponent<T>();
        myObj() = obj;
        instance() = c;
        return c;
    }
    static bool IsEmpty() { return !instance(); }
    static std::string FindName() { return std::string(T::kSingletonName); }
    static bool Reset() {
        engine::GameObject* obj = myObj().get();
        if (!obj) return false;
        obj->transform()->SetParent(nullptr);
        engine::Object::Destroy(obj);
        myObj().reset();
        instance().reset();
        return true;
    }

private:
    static engine::Ref<engine::GameObject>& myObj() {
        static engine::Ref<engine::GameObject> obj;
        return obj;
    }
    static engine::Ref<T>& instance() {
        static engine::Ref<T> c;
        return c;
    }
};
