// The content server's event pictures ("cdn/event/[language/]NAME.png"): the shop's banner
// packages and offers. Each is drawn from its name, so a run needs no picture files: a diagonal
// two-colour band picture with a frame, its colours chosen by the name, the same bytes every run.
'use strict';

const zlib = require('zlib');

const CRC_TABLE = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        t[n] = c >>> 0;
    }
    return t;
})();

function crc32(buf) {
    let c = 0xffffffff;
    for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([len, body, crc]);
}

// An RGB PNG of w x h whose pixel colour is pixel(x, y) -> [r, g, b].
function png(w, h, pixel) {
    const raw = Buffer.alloc((w * 3 + 1) * h);
    for (let y = 0; y < h; y++) {
        const row = y * (w * 3 + 1);
        raw[row] = 0;
        for (let x = 0; x < w; x++) {
            const [r, g, b] = pixel(x, y);
            raw[row + 1 + x * 3] = r;
            raw[row + 2 + x * 3] = g;
            raw[row + 3 + x * 3] = b;
        }
    }
    const head = Buffer.alloc(13);
    head.writeUInt32BE(w, 0);
    head.writeUInt32BE(h, 4);
    head[8] = 8;  // bit depth
    head[9] = 2;  // RGB
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', head),
        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

const palettes = [
    [[196, 58, 74], [246, 170, 60]], [[52, 96, 186], [110, 210, 230]], [[70, 140, 70], [220, 214, 96]],
    [[120, 64, 170], [236, 130, 200]], [[40, 40, 60], [226, 180, 80]],
];

function pictureOf(name) {
    let h = 0;
    for (const c of name) h = (h * 31 + c.charCodeAt(0)) >>> 0;
    const [a, b] = palettes[h % palettes.length];
    const w = 556, ht = 156;
    return png(w, ht, (x, y) => {
        if (x < 4 || y < 4 || x >= w - 4 || y >= ht - 4) return [250, 240, 210];
        const band = Math.floor((x + y * 2) / 60) % 2;
        const t = x / w;
        const c = band ? a : b;
        return c.map((v, i) => Math.round(v * (1 - t * 0.35) + (band ? b : a)[i] * t * 0.35));
    });
}

const cache = new Map();
// The bytes of an event picture path (after "/cdn/event/"), or null for a name that is no picture.
function eventPicture(rest) {
    const m = /^(?:[a-z_]+\/)?([A-Za-z0-9_\-]+)\.(png|jpg)$/.exec(rest);
    if (!m) return null;
    if (!cache.has(m[1])) cache.set(m[1], pictureOf(m[1]));
    return cache.get(m[1]);
}

module.exports = {eventPicture, png};
