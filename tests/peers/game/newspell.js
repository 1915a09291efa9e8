// A spell the account does not hold yet, with pieces enough to gain it in the spell collection
// (its Get button, "lobby:skillupgrade" in game/growth.js), for the account presets whose
// "newSpell" is set (game/presets.js). The spell is one of the first symbol's (always open), a
// Rare one gained for 20 pieces and not engraved; the present world has Stone Rain (200701), the
// second world (world_other.js "newSpell") a spell of its own. Its rows are added to the spell
// table and the texts for those accounts only; every other account's tables stay as they are.
// The login lists its pieces until it is gained; once gained (growth.js lists the spell itself at
// level 1) the pieces left over after the 20 it took.
// Answers no event.
'use strict';

const presets = require('./presets');

const DEFAULT = {id: 200701, upgradeId: 2007, name: 'Stone Rain', icon: 'Icon_Skill_200601', pieces: 24,
    desc: 'Stones fall on every enemy in a line.', descRT: 'Stones fall on the nearest enemies.'};
const spell = Object.assign({}, DEFAULT, require('../world_other').current().newSpell || {});
const NEED = 20;

const on = () => !!presets.account().newSpell;

function amendLogin(body) {
    if (!on()) return;
    const user = body && body.data && body.data.user;
    if (!user) return;
    user.userEquipments = user.userEquipments || [];
    user.userSkills = user.userSkills || [];
    const gained = user.userSkills.some((s) => s.skillId === spell.id);
    const left = gained ? spell.pieces - NEED : spell.pieces;
    if (left > 0 && !user.userEquipments.some((e) => e.type === 3 && e.itemId === spell.id))
        user.userEquipments.push({type: 3, itemId: spell.id, freeAmount: left, paidAmount: 0});
}

function texts() {
    const key = `Dat_Skill_${spell.id}`;
    return [[key, spell.name], [`${key}_Desc`, spell.desc], [`${key}_DescRT`, spell.descRT],
        [`${key}_Desc_Lv00`, spell.desc], [`${key}_DescRT_Lv00`, spell.descRT]];
}

function amendTable(name, table) {
    if (!on()) return false;
    if (name === 'skill' && Array.isArray(table.skill) && Array.isArray(table.skillUpgrade)) {
        const model = table.skill.find((s) => s.id === 200601);
        if (!model || table.skill.some((s) => s.id === spell.id)) return false;
        const key = `Dat_Skill_${spell.id}`;
        table.skill.push(Object.assign({}, model, {id: spell.id, nameId: key, descId: `${key}_Desc`, descIdRT: `${key}_DescRT`,
            iconName: spell.icon, upgradeId: spell.upgradeId, engraveOn: 0, combineOn: 0}));
        // The growth rows of the model's upgrade group under the spell's own, each with a key of its own.
        let keyId = Math.max(0, ...table.skillUpgrade.map((r) => r.keyId || 0));
        for (const r of table.skillUpgrade.filter((u) => u.id === model.upgradeId))
            table.skillUpgrade.push(Object.assign({}, r, {keyId: ++keyId, id: spell.upgradeId, pieceNum: r.grade === 0 ? NEED : r.pieceNum}));
        return true;
    }
    if (name === 'TextCommon' && Array.isArray(table.TextCommon)) {
        let changed = false;
        for (const [id, text] of texts()) {
            if (table.TextCommon.some((t) => t.id === id)) continue;
            table.TextCommon.push({id, korean: text, english: text, japanese: text, ch_cn: text, ch_tw: text});
            changed = true;
        }
        return changed;
    }
    return false;
}

module.exports = {amendLogin, amendTable};
