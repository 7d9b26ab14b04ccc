// The Load Paper prompt: asks for legal or letter paper when a job needs the other size than the one
// last loaded. 1 to go on printing, 0 to cancel the job. OK records the size as loaded; "&Use Letter"
// prints a legal job on the letter paper that is in the printer.
#pragma once

int PromptLoadPaper(bool legal);
