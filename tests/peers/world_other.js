// The second world of the local servers (`local_servers.js --world-content other`): the same game
// run with other content, as a second server would run it, so the roads are played against a
// world they were not written beside. The present world stays the default. The servers select the
// world once at start, before the game modules load; a module asks `current()` and keeps its own
// value for whatever the table leaves out, and names its ids through the maps here so that every
// module that shares an id changes it alike.
'use strict';

const OTHER = {
    // The colosseum's ranking: one short page.
    rankingPlayers: 7,
    // The mail box's advertisement mails: none.
    adMails: false,
    // The guilds: other ids and names; a guild line comes back with no other member answering.
    guildIds: {301: 611, 302: 612, 303: 613, 304: 614},
    guildNames: {301: 'Morning Watch', 302: 'Iron Gate', 303: 'Drifters', 304: 'Elm Hollow'},
    guildChatAnswer: false,
};

let selected = {};

// Selects the world the servers run: "present" (the default) or "other".
function select(name) {
    selected = name === 'other' ? OTHER : {};
}

function current() {
    return selected;
}

// The world's id of the present world's guild id.
function guildId(id) {
    return (selected.guildIds && selected.guildIds[id]) || id;
}

module.exports = {select, current, guildId};
