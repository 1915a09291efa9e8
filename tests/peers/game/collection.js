// Collection answers of the game server: the cleared entries ("collection:info"), an entry's
// reward ("collection:reward") and a battle entry's end ("collection:battleEnd"). Strict as the server is: a request that is not exactly {} or
// {groupId, seq} with whole numbers is refused with res 1; an entry the collection table does not
// hold, or one already claimed, with res 2. At the start nothing is cleared; the state lives for
// the run. Every claim pays 50 gold. With TOV_COLLECTION_REFUSE_ONCE=1 the first claim is refused
// with res 2 as one another device already made. Reports: {"ev":"collectionReward","groupId":G,"seq":S},
// {"ev":"collectionBattleEnd","groupId":G,"seq":S,"isWin":W},
// {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const { isInt, keysAre } = require('./checks');
const account = require('./account');

const fs = require('fs');
const path = require('path');

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

const table = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'tables', 'collection.json'), 'utf8'));
const cleared = new Set();
let refuseOnce = process.env.TOV_COLLECTION_REFUSE_ONCE === '1';

const clearedList = () => [...cleared].map((k) => {
    const [groupId, seq] = k.split(':').map(Number);
    return {groupId, seq};
});

function info(payload, ctx) {
    if (!keysAre(payload, [])) return refuse(ctx, 'collection:info', 'the request is not {}', 1);
    return {res: 0, data: {collections: clearedList()}};
}

function reward(payload, ctx) {
    if (!keysAre(payload, ['groupId', 'seq']) || !isInt(payload.groupId) || !isInt(payload.seq))
        return refuse(ctx, 'collection:reward', 'the request is not {groupId, seq}', 1);
    const key = `${payload.groupId}:${payload.seq}`;
    if (!table.collectionGroup.some((r) => r.groupId === payload.groupId && r.seq === payload.seq))
        return refuse(ctx, 'collection:reward', `entry ${key} is not in the table`, 2);
    if (cleared.has(key)) return refuse(ctx, 'collection:reward', `entry ${key} is claimed`, 2);
    if (refuseOnce) {
        refuseOnce = false;
        return refuse(ctx, 'collection:reward', `entry ${key} is claimed elsewhere`, 2);
    }
    cleared.add(key);
    ctx.report({ev: 'collectionReward', groupId: payload.groupId, seq: payload.seq});
    const exp = ctx.data.replies.login.data.user.userdata.exp;
    const items = [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}];
    account.earnItems(items);
    return {res: 0, data: {reward: {groupId: payload.groupId, seq: payload.seq, rewardExp: 0, afterExp: exp,
                                    reward: {items, costumes: []},
                                    levelUpItems: {items: [], costumes: []}}}};
}

// A battle entry's end report: {isWin 0/1, groupId, seq} of an entry of the battle kind (reward
// condition 2). A first win clears it and pays as a claim does; a loss has no "reward", and nor has
// a cleared entry fought again (its row keeps its battle button: it pays once).
function battleEnd(payload, ctx) {
    if (!keysAre(payload, ['isWin', 'groupId', 'seq']) || !isInt(payload.groupId) || !isInt(payload.seq) ||
        (payload.isWin !== 0 && payload.isWin !== 1))
        return refuse(ctx, 'collection:battleEnd', 'the request is not {isWin, groupId, seq}', 1);
    const key = `${payload.groupId}:${payload.seq}`;
    const row = table.collectionGroup.find((r) => r.groupId === payload.groupId && r.seq === payload.seq);
    if (!row) return refuse(ctx, 'collection:battleEnd', `entry ${key} is not in the table`, 2);
    if (row.rewardCondition !== 2) return refuse(ctx, 'collection:battleEnd', `entry ${key} is no battle`, 2);
    ctx.report({ev: 'collectionBattleEnd', groupId: payload.groupId, seq: payload.seq, isWin: payload.isWin});
    if (payload.isWin !== 1 || cleared.has(key)) return {res: 0, data: {}};
    cleared.add(key);
    // The account keeps what the win pays, so the lobby's next balance shows it.
    account.earn('gold', 50);
    const exp = ctx.data.replies.login.data.user.userdata.exp;
    return {res: 0, data: {reward: {groupId: payload.groupId, seq: payload.seq, rewardExp: 0, afterExp: exp,
                                    reward: {items: [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}], costumes: []},
                                    levelUpItems: {items: [], costumes: []}}}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('collection.cleared', () => cleared);

module.exports = {
    // The lobby snapshot's cleared entries are the run's (its red dot counts what is left).
    amendLobby(body) {
        if (body && body.data && Array.isArray(body.data.collection)) body.data.collection = clearedList();
    },
    replies: {'collection:info': info, 'collection:reward': reward, 'collection:battleEnd': battleEnd},
};
