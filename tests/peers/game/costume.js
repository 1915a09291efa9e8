// Costume answers of the game server: "unit:setcostume".
//
// Strict as the server is: a request that is not {userId, unitId, costumeId} of integers, or
// another player's id, is refused with res 1; a unit the player does not own, or a costume the
// player does not own (0 is the unit's own look), with res 2. The answer carries no data: the
// client applies what it asked for. Reports: {"ev":"costume","unitId":U,"costumeId":C},
// {"ev":"refused","name":"unit:setcostume","why":W}.
'use strict';

const { keysAre } = require('./checks');

const refuse = (ctx, why, res) => {
    ctx.report({ev: 'refused', name: 'unit:setcostume', why});
    return {res, data: {}};
};

module.exports = {
    replies: {
        'unit:setcostume': (payload, ctx) => {
            const keys = ['userId', 'unitId', 'costumeId'];
            if (!keysAre(payload, keys) || !keys.every((k) => Number.isInteger(payload[k])))
                return refuse(ctx, 'the request is not {userId, unitId, costumeId}', 1);
            const user = ctx.data.replies.login.data.user;
            if (payload.userId !== user.userdata.userId)
                return refuse(ctx, `user ${payload.userId} is not the player`, 1);
            if (!user.userUnits.some((u) => u.unitId === payload.unitId))
                return refuse(ctx, `unit ${payload.unitId} is not the player's`, 2);
            const owned = (user.userCostume || []).some((c) => c.costumeId === payload.costumeId);
            if (payload.costumeId !== 0 && !owned) return refuse(ctx, `costume ${payload.costumeId} is not the player's`, 2);
            ctx.report({ev: 'costume', unitId: payload.unitId, costumeId: payload.costumeId});
            return {res: 0, data: {}};
        },
    },
};
