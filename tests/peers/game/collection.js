// Collection answers of the game server: the cleared entries ("collection:info") and an entry's
// reward ("collection:reward"). Strict as the server is: a request that is not exactly {} or
// {groupId, seq} with whole numbers is refused with res 1; an entry the collection table does not
// hold, or one already claimed, with res 2. At the start nothing is cleared; the state lives for
// the run. Every claim pays 50 gold. With TOV_COLLECTION_REFUSE_ONCE=1 the first claim is refused
// with res 2 as one another device already made. Reports: {"ev":"collectionReward","groupId":G,"seq":S},
// {"ev":"refused","name":N,"why":W}.
'use strict';

const { isInt, keysAre } = require('./checks');

const fs = require('fs');
const path = require('path');

const refuse = (ctx, name, why, res) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
};

const table = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'tables', 'collection.json'), 'utf8'));
const cleared = new Set();
let refuseOnce = process.env.TOV_COLLECTION_REFUSE_ONCE === '1';

function info(payload, ctx) {
    if (!keysAre(payload, [])) return refuse(ctx, 'collection:info', 'the request is not {}', 1);
    return {res: 0, data: {collections: [...cleared].map((k) => {
        const [groupId, seq] = k.split(':').map(Number);
        return {groupId, seq};
    })}};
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
    return {res: 0, data: {reward: {afterExp: exp,
                                    reward: {items: [{type: 1, itemId: 1, freeAmount: 50, paidAmount: 0}], costumes: []},
                                    levelUpItems: {items: [], costumes: []}}}};
}

module.exports = {replies: {'collection:info': info, 'collection:reward': reward}};
