// UILobbyEventPopupBase: the base of the popups that a lobby step opens. Like the popup base,
// and it remembers the step that opened it and ends that step when the popup is destroyed (by
// its button, the back key or a caller closing it), so the lobby group goes on. The popup holds
// its step strongly: another step may take the queue's current slot while the popup is open (a
// reward inserted before it), and the step must still end when this popup closes.
//
// Main thread only.
#pragma once

#include <memory>

#include "state/EventManager.h"
#include "ui/framework/UIPopupBase.h"

template <class T>
class UILobbyEventPopupBase : public UIPopupBase<T> {
public:
    using UIPopupBase<T>::SetActive;
    // true: opens the popup (or takes the open one) and ties it to the step; false: closes it.
    static void SetActive(bool bActive, std::weak_ptr<CustomEvent> step) {
        if (!bActive) return UIPopupBase<T>::SetActive(false);
        if (T* popup = UIPopupBase<T>::Inst()) popup->eventShow = step.lock();
    }

    std::shared_ptr<CustomEvent> eventShow;

    void OnDestroy() override {
        std::shared_ptr<CustomEvent> step = std::move(eventShow);
        eventShow.reset();
        UIPopupBase<T>::OnDestroy();
        if (step) step->End();
    }
};
