// Small rosters for the page's tests, in code page 932 as rosters come, so
// that the browser's own decoder reads every name.

// The Japanese names of the fixtures, by their code page 932 bytes.
const cp932 = {
  ボルテン: [0x83, 0x7b, 0x83, 0x8b, 0x83, 0x65, 0x83, 0x93],
  ハンマー: [0x83, 0x6e, 0x83, 0x93, 0x83, 0x7d, 0x81, 0x5b],
  ゼクト: [0x83, 0x5b, 0x83, 0x4e, 0x83, 0x67],
};

function line(parts) {
  const bytes = [];
  for (const part of parts) {
    if (typeof part === 'string' && cp932[part]) bytes.push(...cp932[part]);
    else bytes.push(...Buffer.from(String(part), 'latin1'));
  }
  return bytes;
}

// Three mechs: QX-4R, with two ammunition bins (machine gun and LRM20);
// HM-1, with one AC20 bin; ZK-3.
export const threeMechs = Buffer.from([
  ...line(['"QX-4R,', 'ボルテン', ',20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,',
    '2,1,7,13,1,3,17,0.5,5,25,2,3,31,1,8,30,1,9,30,1,9,29,1,1,33,1,7"\r\n']),
  ...line(['"HM-1,', 'ハンマー', ',65,4,6,0,10,3,21,15,15,10,10,15,15,',
    '9,30,10,20,8,20,8,20,20,25,25,4,1,4,21,1,2,30,1,2"\r\n']),
  ...line(['"ZK-3,', 'ゼクト', ',35,5,8,5,10,3,11,8,8,6,6,8,8,8,12,4,10,3,10,3,8,8,10,10,2,1,0"\r\n']),
]);

// Three critical hits on QX-4R's sheet, in order (slot list and line), each
// with its line's text after the hit, the hit boxes and the status then.
export const qx4rHits = [
  { list: 1, line: 0, after: '1-1：致命的命中', boxes: [1, 0, 0, 0, 0, 0, 0], status: '熱＋5点\nジャイロ正常\nセンサー正常' },
  { list: 1, line: 3, after: '1-4：致命的命中', boxes: [1, 0, 0, 1, 0, 0, 0], status: '熱＋5点\n操縦ロール＋3\nセンサー正常' },
  { list: 0, line: 1, after: '2：致命的命中', boxes: [1, 0, 0, 1, 0, 1, 0], status: '熱＋5点\n操縦ロール＋3\n射撃修正＋2' },
];

// A roster line of the plain format with this code and name.
export function plainLine(code, name) {
  return `"${code},${name},20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,2,1,1"\r\n`;
}

// A 25-ton mech with no armour on its centre torso's front: that track ends
// its build at its top structure entry, 8, while the rear track (armour 3)
// stands at its full armour, entry 11.
export const bareCentreTorso = Buffer.from(
  '"RP-1,Repick,25,6,9,0,10,3,8,6,6,4,4,6,6,8,0,3,6,2,6,2,4,4,6,6,2,1,1"\r\n', 'latin1');
