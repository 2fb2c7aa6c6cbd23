// The page's start: the program, as the build links it for the page
// (rivetkeeper-program), on this page.
import createProgram from 'rivetkeeper-program';
import { startPage } from './page.js';

startPage(createProgram);
