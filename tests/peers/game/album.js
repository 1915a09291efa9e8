// The album answer of the game server ("lobby:albuminfo"): the player's album history, which the
// guide book reads to draw units, spells and equipment the player once owned in colour.
//
// Strict as the server is: the request must be exactly {userId} of the logged-in player, else
// res 1. Reports: {"ev":"album","albums":N}.
'use strict';

const fs = require('fs');
const path = require('path');

const login = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user.userdata;

// Unit 1001 (owned now), unit 1003 (owned once), a spell and an equipment piece.
const albums = [
    {itemId: 1001, level: 1, grade: 0, type: 2},
    {itemId: 1003, level: 1, grade: 0, type: 2},
    {itemId: 2001, level: 1, grade: 0, type: 3},
    {itemId: 30001, level: 1, grade: 0, type: 6},
];

module.exports = {
    replies: {
        'lobby:albuminfo': (payload, ctx) => {
            const keys = payload && typeof payload === 'object' ? Object.keys(payload) : [];
            if (keys.length !== 1 || keys[0] !== 'userId' || payload.userId !== login.userId) {
                ctx.report({ev: 'refused', name: 'lobby:albuminfo', why: 'the request is not {userId}'});
                return {res: 1, data: {}};
            }
            ctx.report({ev: 'album', albums: albums.length});
            return {res: 0, data: {albums}};
        },
    },
};
