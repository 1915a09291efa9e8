#pragma once

#include <string>
#include <vector>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "screens/missions/UIAllmissionPopup.h"

// The mission lists' rows: both mission popups drop their old rows and lay one row a mission down
// their grid the same way; only the row kind, its template, its height and its names differ.
namespace MissionRows {

// Rows going away are hidden and renamed at once, so a finder that runs before the destroy lands
// never takes an old row for a new one.
template <class Row>
void Clear(std::vector<engine::Ref<Row>>& rows, const std::string& goneName) {
    for (const auto& row : rows)
        if (row) {
            row->gameObject()->SetActive(false);
            row->gameObject()->set_name(goneName);
            engine::Object::Destroy(row->gameObject());
        }
    rows.clear();
}

template <class Row>
void Fill(std::vector<engine::Ref<Row>>& rows, const char* rowTemplate, engine::Transform* grid, int32_t rowHeight,
          const std::string& owner, const std::string& rowName, EUtil::MissionType type,
          const std::vector<MissionDataInfo>& infos) {
    for (size_t i = 0; i < infos.size(); ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(rowTemplate, grid);
        if (!go) {
            Debug::LogError(owner + ": no row template " + rowTemplate);
            break;
        }
        go->set_name(rowName + std::to_string(i));
        go->transform()->set_localPosition({0, -static_cast<float>(rowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<Row>();
        row->Initialize(type, infos[i]);
        rows.emplace_back(row);
    }
}

}  // namespace MissionRows
