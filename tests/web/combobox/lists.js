// The test page's lists, each on the widget alone: three codes, a counter of
// 101 rounds, a track of 65535 entries (structure 0..32767 then armour
// 1..32767) and a counter in the sheet's bottom-right corner. The caller
// here logs every pick with what the face showed as it heard of it, counts
// the texts the widget asks for, and refuses the picks a test names.
import { attach } from '../../../src/console/platform/web/ComboBox.js';
import './lists.css';

(function () {

  var sheet = document.getElementById('sheet');
  var query = new URLSearchParams(location.search);

  function fit() {
    var scale = Number(query.get('scale')) ||
      Math.min(window.innerWidth / sheet.offsetWidth, window.innerHeight / sheet.offsetHeight);
    sheet.style.transform = 'scale(' + scale + ')';
  }
  fit();
  window.addEventListener('resize', fit);

  var codes = ['AB-1', 'QX-4R', 'QZ-9'];
  var lists = [
    { id: 'cboCode', place: [88, 8, 121, 20], count: 3, index: 0, text: function (i) { return codes[i]; },
      labelledBy: 'lblCode', description: 'メック型式' },
    { id: 'cboWeapon(0)', place: [208, 480, 49, 20], count: 101, index: 100, text: String, label: '残弾' },
    { id: 'cboMData(10)', place: [72, 144, 41, 20], count: 65535, index: 65534,
      text: function (i) { return String(i <= 32767 ? i : i - 32767); },
      labelledBy: 'lblData(18)', description: '装甲' },
    { id: 'cboWeapon(5)', place: [590, 610, 49, 20], count: 101, index: 50, text: String, label: '隅の残弾' },
  ];

  window.rkPicks = [];
  window.rkTextCalls = {};
  window.rkRefuse = {};
  window.rkBoxes = {};
  lists.forEach(function (list) {
    var element = document.createElement('div');
    element.id = list.id;
    element.className = 'face';
    element.style.left = list.place[0] + 'px';
    element.style.top = list.place[1] + 'px';
    element.style.width = list.place[2] + 'px';
    element.style.height = list.place[3] + 'px';
    sheet.appendChild(element);
    window.rkTextCalls[list.id] = 0;
    var box = attach(element, {
      count: list.count,
      index: list.index,
      texts: function (first, count) {
        window.rkTextCalls[list.id] += count;
        return Array.from({ length: count }, function (_, k) { return list.text(first + k); });
      },
      onPick: function (index) {
        window.rkPicks.push({ id: list.id, index: index, shown: element.textContent });
        var refused = window.rkRefuse[list.id];
        if (refused && refused.index === index) box.setIndex(refused.back);
      },
    });
    if (list.labelledBy) box.setLabelledBy(list.labelledBy);
    if (list.label) box.setLabel(list.label);
    if (list.description) box.setDescription(list.description);
    window.rkBoxes[list.id] = box;
  });

  window.rkClicks = [];
  ['cmdOutside', 'cmdCorner'].forEach(function (id) {
    document.getElementById(id).addEventListener('click', function () { window.rkClicks.push(id); });
  });
  document.documentElement.dataset.ready = 'true';
})();
