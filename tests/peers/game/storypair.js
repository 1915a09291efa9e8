// The second unit of the account preset "story-pair" (game/presets.js): Bram (unit 1011, a berserker
// made like unit 1002, in the leader's model, whose lobby and battle figures the content holds, and
// with unit 1002's portrait), held at level 5 and placed beside the leader in the
// main story's deck (mode 10, slot 0). His own skill, Rallying Blow (101102), is always ready: it
// charges on no count, so the player may order it from the battle's first turn. The rows are added
// for that preset only; every other account's tables, units and decks stay as they are.
// Answers no event.
'use strict';

const presets = require('./presets');
const equipment = require('./equipment');

const UNIT = 1011;
const SKILL = 101102;
const STORY_MODE = 10;

const on = () => !!presets.account().storyPair;

function amendLogin(body) {
    if (!on()) return;
    const user = body && body.data && body.data.user;
    if (!user || !Array.isArray(user.userUnits)) return;
    const me = user.userdata ? user.userdata.userId : 0;
    if (!user.userUnits.some((u) => u.unitId === UNIT))
        user.userUnits.push({id: 5000000 + UNIT, userId: me, unitId: UNIT, grade: 0, level: 5, costumeId: 0, pos: 0,
            ...equipment.wornSlots(UNIT)});
    const story = (user.userDeck || []).find((d) => d.mode === STORY_MODE && d.slot === 0);
    if (story && Array.isArray(story.units) && !story.units.some((u) => u.unit === UNIT)) {
        const taken = new Set(story.units.map((u) => u.pos));
        const pos = [6, 2, 7, 3, 8].find((p) => !taken.has(p));
        if (pos) story.units.push({pos, unit: UNIT});
    }
}

const TEXTS = [
    ['Txt_Unit_1011', 'Bram'],
    ['Dat_Skill_101102', 'Rallying Blow'],
    ['Dat_Skill_101102_Desc_Lv00', 'Strikes the enemy in front and rallies the unit for the next blow.'],
];

function amendTable(name, table) {
    if (!on()) return false;
    if (name === 'unit' && Array.isArray(table.unit)) {
        const model = table.unit.find((u) => u.id === 1002);
        if (!model || table.unit.some((u) => u.id === UNIT)) return false;
        table.unit.push(Object.assign({}, model, {id: UNIT, nameId: `Txt_Unit_${UNIT}`, skill: SKILL, storyId: 0,
            meshName: 'Sp_Char_1001', desc: '', combineOn: 0}));
        return true;
    }
    if (name === 'skill' && Array.isArray(table.skill)) {
        const model = table.skill.find((s) => s.id === 100102);
        if (!model || table.skill.some((s) => s.id === SKILL)) return false;
        // Always (action type 0) with no count to reach: ready at every turn's start.
        table.skill.push(Object.assign({}, model, {id: SKILL, nameId: `Dat_Skill_${SKILL}`, descId: `Dat_Skill_${SKILL}_Desc`,
            actionType: 0, actionValue: 0, skillAbStateGroupId: 1100101, iconName: 'Icon_Skill_100102'}));
        return true;
    }
    if (name === 'TextCommon' && Array.isArray(table.TextCommon)) {
        let changed = false;
        for (const [id, text] of TEXTS) {
            if (table.TextCommon.some((t) => t.id === id)) continue;
            table.TextCommon.push({id, korean: text, english: text, japanese: text, ch_cn: text, ch_tw: text});
            changed = true;
        }
        return changed;
    }
    return false;
}

module.exports = {amendLogin, amendTable};
