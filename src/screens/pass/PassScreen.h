// What the level and season passes do alike: the pass product in the shop's tables, its purchase
// once the notice is confirmed, the step rows they drop on a redraw and the focus of the row list
// on one step. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

// A pass as the shop sells it: its slot, product group and price, and the guild reward it gives.
struct PassProduct {
    int32_t slotId = 0, productGroupId = 0, price = 0, guildRewardGroupId = 0;
};
// The product of a pass shop's slot (its season-pass slot number), none when a table lacks it.
std::optional<PassProduct> PassProductOf(int32_t shopGroup, int32_t slot);

// Starts the purchase of a pass product: with in-app purchases switched off it says so instead;
// a product the store cannot sell is logged.
void BuyPassProduct(const std::optional<PassProduct>& product, int32_t acquisitionTarget);

// Takes the built rows off the list: each hides and goes under a name no look finds, and is
// destroyed at the frame's end.
template <class Row>
void DropPassRows(std::vector<engine::Ref<Row>>& rows, const std::string& goneName) {
    for (const auto& row : rows)
        if (row) {
            row->gameObject()->SetActive(false);
            row->gameObject()->set_name(goneName);
            engine::Object::Destroy(row->gameObject());
        }
    rows.clear();
}

// A see-through sprite over a reward (a glow marking it, the grey of one not reached yet): the
// reward under it stays readable.
engine::GameObject* PassOverlay(engine::GameObject* parent, const std::string& name, const std::string& sprite, int32_t size,
                                int32_t depth);

// Moves a pass's row grid so the row of index (clamped to the rows) comes first: the grid stands
// at first + step * index along x (horizontal) or y, and a drag of the list it stands in is undone.
// Returns the index shown; the grid unset leaves everything and returns -1.
int32_t FocusPassGrid(engine::GameObject* grid, size_t rows, int32_t index, float first, float step, bool horizontal);
