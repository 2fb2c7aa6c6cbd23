// What a finger needs, in CSS px and ms: the sizes of the touch panels'
// targets and the times of a tap. No element here, so that the page's tests
// read the same measures.

export const TOUCH_ROW = 44;    // the shortest target a finger hits for sure
export const PANEL_FONT = 17;   // the smallest text of a panel
export const PANEL_WIDTH = 240; // the narrowest panel
export const PANEL_ROWS = 8;    // rows a drop-down's panel shows at most
export const LIST_ROWS = 12;    // rows a list's panel shows at most: a slot list whole
export const MARGIN = 4;        // kept between a panel and the viewport's edge
export const TAP_SLOP = 10;     // a finger may move this far and still tap
export const DOUBLE_TAP = 500;  // ms between the taps of a double tap
export const TAP_REACH = 24;    // px between the taps of a double tap at most
