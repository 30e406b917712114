/*
 * Numbers the map's blocks by position. Blocks joins the children of the sections into one list;
 * the block at position i gets key i of MapKeys and map number i + 1, so the order of sections and
 * children decides the result.
 */
#include "lobby/LevelCellManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "lobby/LevelBlock.h"

std::vector<int> LevelCellManager::MapKeys() {
    std::vector<int> keys;
    // The first two halls take 40 keys, so the 41st block gets 301; the four halls make 120 keys.
    for (const auto& [hall, count] : {std::pair{1, 20}, {2, 20}, {3, 40}, {4, 40}})
        for (int level = 1; level <= count; ++level) keys.push_back(hall * 100 + level);
    return keys;
}

std::vector<engine::SceneObject*> LevelCellManager::Blocks() const {
    std::vector<engine::SceneObject*> blocks;
    for (const auto& section : Sections)
        if (const engine::SceneObject* bg = section.Get())
            for (engine::SceneObject* child : bg->Children()) blocks.push_back(child);
    return blocks;
}

void LevelCellManager::SetCellInfo() {
    const std::vector<int> keys = MapKeys();
    const std::vector<engine::SceneObject*> blocks = Blocks();
    // Stops at the shorter list: blocks beyond the 120th keep their key and name but still get a
    // map number below.
    for (std::size_t i = 0; i < blocks.size() && i < keys.size(); ++i) {
        if (LevelBlock* block = blocks[i]->GetComponent<LevelBlock>()) block->levelInfo = keys[i];
        blocks[i]->SetName(std::to_string(keys[i]));
    }
    SetBlockNatureIndex();
    engine::Log::Info("设置关卡信息完成.");
}

void LevelCellManager::SetBlockNatureIndex() {
    const std::vector<engine::SceneObject*> blocks = Blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (LevelBlock* block = blocks[i]->GetComponent<LevelBlock>()) block->levelNatureIndex = static_cast<int>(i) + 1;
}
