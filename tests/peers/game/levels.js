// The account level: a row of the level table (fixtures/tables/user.json, "userLevel") holds the
// experience from its minExp to its maxExp, the first row that holds it being the account's level,
// as the client reads it. Experience that carries the account past its row reaches the next
// levels, and each level reached pays its row's reward group (fixtures/tables/rewardPreview.json)
// into the account: the end reply's "levelupitem". Answers no event.
'use strict';

const fs = require('fs');
const path = require('path');

const account = require('./account');
const presets = require('./presets');

const tables = path.join(__dirname, '..', 'fixtures', 'tables');
const read = (name) => JSON.parse(fs.readFileSync(path.join(tables, `${name}.json`), 'utf8'));
const rows = read('user').userLevel || [];
const preview = read('rewardPreview').rewardPreview || [];

// The level holding that much experience; past the last row, the last row's.
function levelOf(exp) {
    const row = rows.find((r) => r.minExp <= exp && exp <= r.maxExp);
    if (row) return row.level;
    return rows.length && exp > rows[rows.length - 1].maxExp ? rows[rows.length - 1].level : 1;
}

// The rewards of every level reached going from one experience to another, paid into the
// account; the levels reached, for the report.
function rise(fromExp, toExp) {
    const from = levelOf(fromExp);
    const to = levelOf(toExp);
    const items = [];
    const reached = [];
    for (const row of rows) {
        if (row.level <= from || row.level > to) continue;
        reached.push(row.level);
        for (const r of preview.filter((p) => p.rewardGroupId === row.rewardGroupId))
            items.push({id: items.length + 1, itemId: r.itemId, itemType: r.itemType, freeAmount: r.freeAmount,
                paidAmount: r.paidAmount, groupId: row.rewardGroupId, isHotevent: false});
    }
    account.earnItems(items);
    return {reached, items};
}

// The experience the account preset starts the account at, or null.
function presetExp() {
    const exp = presets.account().exp;
    return Number.isInteger(exp) ? exp : null;
}

// A new account's experience: the preset's, else the fixture's.
function startExp(fixtureExp) {
    const exp = presetExp();
    return exp === null ? fixtureExp : exp;
}

module.exports = {levelOf, rise, presetExp, startExp};
