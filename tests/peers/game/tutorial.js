// Tutorial saves of the game server: "game:savetuto" and "game:savetutoByNicknameChange" take
// {userId, index} (both integers, the index at least 1) and record the tutorial, which every
// later login lists in "tutorial"."completelist". Strict as the server is: a malformed request is
// refused with res 1. The account preset "new" (game/presets.js) logs in a new account (its
// completed list holds only what this run saved). Switches: TOV_TUTORIAL_SAVE_REFUSE=CODE answers every save
// {"res": CODE} and records nothing. The preset's "tutorialOpen" leaves that id (or those
// ids) out of the fixture's completed list, so that tutorial is due again. Reports: {"ev":"tutorialSave","index":N,"form":"savetuto"}.
'use strict';

const world = require('../world');

const presets = require('./presets');

const saved = [];

function save(form) {
    return (payload, ctx) => {
        const keys = Object.keys(payload || {});
        if (keys.length !== 2 || keys[0] !== 'userId' || keys[1] !== 'index' || !Number.isInteger(payload.userId) ||
            !Number.isInteger(payload.index) || payload.index < 1)
            return {res: 1, data: {}};
        const refuse = Number(process.env.TOV_TUTORIAL_SAVE_REFUSE || 0);
        if (refuse) return {res: refuse, data: {}};
        if (!saved.includes(payload.index)) saved.push(payload.index);
        ctx.report({ev: 'tutorialSave', index: payload.index, form});
        return {res: 0, data: {items: []}};
    };
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('tutorial.saved', () => saved);

module.exports = {
    // The login's completed list: the fixture's (none for a new account) and what was saved since.
    amendLogin: (body) => {
        const user = body && body.data && body.data.user;
        const fresh = !!presets.account().newAccount;
        const open = [].concat(presets.account().tutorialOpen || []);
        if (!user || (!user.tutorial && !fresh && saved.length === 0)) return;
        const before = (fresh ? [] : ((user.tutorial || {}).completelist || [])).filter((id) => !open.includes(id));
        user.tutorial = {completelist: [...new Set([...before, ...saved])]};
    },
    replies: {
        'game:savetuto': save('savetuto'),
        'game:savetutoByNicknameChange': save('savetutoByNicknameChange'),
    },
};
