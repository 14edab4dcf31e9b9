/* jwwgaibu.h: the exchange library of the 2D CAD host's external commands, for C (C99)
 * and every language that calls C: Python's ctypes, C#'s P/Invoke, Rust, ...
 *
 * The host writes the selected entities and its settings into JWC_TEMP.TXT and starts the
 * command; the command reads the file, collects host commands and writes them back over
 * the same file. This interface is the C++ library's TJGdata behind an opaque handle:
 * the same names (jwwgaibu_S_Line is jg.S_Line, the structs' fields are the C++ fields),
 * the same output byte for byte.
 *
 *   jwwgaibu_handle* jg = jwwgaibu_create();
 *   if (jg == NULL || jwwgaibu_open(jg, "/path/JWC_TEMP.TXT") != JWWGAIBU_OK) ...
 *   jwwgaibu_header header;
 *   jwwgaibu_get_header(jg, &header);
 *   if (header.Zusun) jwwgaibu_SendMem(jg, "bz");        send "bz" only when the file held it
 *   for (int32_t i = 0; i < jwwgaibu_entity_count(jg, JWWGAIBU_LINE); ++i) {
 *       jwwgaibu_line line;
 *       jwwgaibu_get_line(jg, i, &line);
 *       jwwgaibu_S_Ten(jg, (line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
 *   }
 *   int status = jwwgaibu_save(jg, "/path/JWC_TEMP.TXT");
 *   if (status != JWWGAIBU_OK) puts(jwwgaibu_error_text(status, JWWGAIBU_ENGLISH));
 *   jwwgaibu_destroy(jg);
 *
 * Strings: UTF-8 on every platform, in and out (paths too; on Windows the library turns
 * them into the system's UTF-16). Invalid UTF-8 in a text becomes U+FFFD. The strings the
 * model gives out belong to the handle and stay valid until the next jwwgaibu_open on it
 * or jwwgaibu_destroy.
 *
 * Errors: every function that can fail returns a status (JWWGAIBU_OK is 0); no C++
 * exception leaves the library. Content faults are absorbed as in C++: a bad number reads
 * as 0, degenerate geometry is silently not sent.
 *
 * One handle belongs to one thread at a time; different handles are independent.
 */
#ifndef JWWGAIBU_H
#define JWWGAIBU_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(JWWGAIBU_BUILDING)
#define JWWGAIBU_API __declspec(dllexport)
#else
#define JWWGAIBU_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define JWWGAIBU_API __attribute__((visibility("default")))
#else
#define JWWGAIBU_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* --- status codes and texts ------------------------------------------------------- */

/* 1..9 are the file errors of the C++ library's TFileError, in its order. */
enum {
    JWWGAIBU_OK = 0,
    JWWGAIBU_NOT_FOUND = 1,     /* no such file, or its folder is missing */
    JWWGAIBU_NOT_A_FILE = 2,    /* a folder, a pipe or a device of that name */
    JWWGAIBU_ACCESS_DENIED = 3, /* no permission, or the file is read-only */
    JWWGAIBU_IN_USE = 4,        /* another program holds the file without sharing it */
    JWWGAIBU_DISK_FULL = 5,
    JWWGAIBU_TOO_LARGE = 6,     /* beyond what one conversion or file takes */
    JWWGAIBU_NO_CONVERTER = 7,  /* the code-page converter cannot be opened */
    JWWGAIBU_OUT_OF_MEMORY = 8,
    JWWGAIBU_FILE_OTHER = 9,    /* another file error: see jwwgaibu_system_error */
    JWWGAIBU_BAD_ARGUMENT = 20, /* a NULL handle or pointer, or an index out of range */
    JWWGAIBU_INTERNAL = 21,     /* an unforeseen fault inside the library */
    JWWGAIBU_STOPPED = 22       /* the user held Esc: the re-emission stopped, see jwwgaibu_S_EntAll */
};

enum { JWWGAIBU_JAPANESE = 0, JWWGAIBU_ENGLISH = 1 };

/* The status as a short phrase in UTF-8, for people: Japanese or English. For a file
 * error it is the phrase that follows the file's name, as the C++ FileErrorText gives it.
 * Never NULL; an unknown status gets the text of JWWGAIBU_INTERNAL.
 * Example: jwwgaibu_error_text(JWWGAIBU_DISK_FULL, JWWGAIBU_ENGLISH) is "the disk is full". */
JWWGAIBU_API const char* jwwgaibu_error_text(int status, int language);

/* The library's version, "MAJOR.MINOR.PATCH", e.g. "1.1.0". */
JWWGAIBU_API const char* jwwgaibu_version(void);

/* JWC_TEMP.TXT in the folder of the running executable, where the host writes it for a
 * command started from a batch file with "REM #cd" beside it. Never NULL. */
JWWGAIBU_API const char* jwwgaibu_exchange_file_path(void);

/* The number text of the format: 15 significant digits, "." whatever the region
 * (C++ MyFunc::DToStr). Writes at most size bytes with the final NUL and returns the
 * length of the whole text, as snprintf does. Example: 2.0 / 3 gives "0.666666666666667". */
JWWGAIBU_API size_t jwwgaibu_DToStr(double value, char* buffer, size_t size);
/* value with exactly decimals digits after the "." (C++ JwwGaibu::FixedText). */
JWWGAIBU_API size_t jwwgaibu_FixedText(double value, int32_t decimals, char* buffer, size_t size);

/* The program's arguments after its name, in UTF-8 on every platform: argc and argv are
 * main's, i counts from 0 (the first argument after the name). On Windows they are read
 * from the system's wide command line, since main's argv is in the ANSI code page, which
 * cannot hold every folder name (a folder named in Korean or with "é" on a Japanese
 * system); elsewhere argv[i + 1] as it is. NULL when there is no such argument. The
 * strings live as long as the program. Example: the folder of "command.exe C:\図面":
 *   const char* folder = jwwgaibu_argument(argc, argv, 0);  "C:\図面" in UTF-8, or NULL */
JWWGAIBU_API const char* jwwgaibu_argument(int argc, char** argv, int32_t i);

/* Where the library reads the Esc key that stops a re-emission (jwwgaibu_S_EntAll): source
 * returns nonzero while the key is held; it is called with context on the thread of the
 * re-emission. NULL gives back the system's own key (on Windows the keyboard's state at the
 * moment; elsewhere the key is never held). For a program with its own window, or a test
 * that must not see the keyboard of its display. The setting is the whole program's. */
typedef int (*jwwgaibu_key_source)(void* context);
JWWGAIBU_API void jwwgaibu_set_escape_key_source(jwwgaibu_key_source source, void* context);

/* --- the handle, reading and saving -------------------------------------------------- */

typedef struct jwwgaibu_handle jwwgaibu_handle;

/* A new exchange: an empty drawing with every default. NULL only when memory is out. */
JWWGAIBU_API jwwgaibu_handle* jwwgaibu_create(void);
/* Releases the handle and every string it gave out; NULL is allowed. */
JWWGAIBU_API void jwwgaibu_destroy(jwwgaibu_handle* jg);

/* Reads the exchange file at path into the model and arms the writer (the C++ S_Init):
 * commands may follow at once. A missing file gives JWWGAIBU_NOT_FOUND and an empty model. */
JWWGAIBU_API int jwwgaibu_open(jwwgaibu_handle* jg, const char* path);
/* Writes the command buffer over path ("hq" when it is empty) in the encoding the file was
 * read in, replaced in one step: after a failure the file is exactly as it was. */
JWWGAIBU_API int jwwgaibu_save(jwwgaibu_handle* jg, const char* path);
/* The system's own code of the last failed open or save (errno, or GetLastError's code on
 * Windows), 0 when it had none. */
JWWGAIBU_API uint32_t jwwgaibu_system_error(const jwwgaibu_handle* jg);
/* The commands of the last save that the file's encoding could not hold unchanged
 * (written with "?" in CP932, U+FFFD in UTF-8): their count, and each one's position in
 * the command buffer (ascending). */
JWWGAIBU_API int32_t jwwgaibu_lost_count(const jwwgaibu_handle* jg);
JWWGAIBU_API int32_t jwwgaibu_lost_line(const jwwgaibu_handle* jg, int32_t i);

/* The command buffer: its lines in the order jwwgaibu_save writes them. The string stays
 * valid until the next jwwgaibu_command on this handle. NULL for an index out of range. */
JWWGAIBU_API int32_t jwwgaibu_command_count(const jwwgaibu_handle* jg);
JWWGAIBU_API const char* jwwgaibu_command(jwwgaibu_handle* jg, int32_t i);

/* --- the model ------------------------------------------------------------------------ */

/* The header records. Booleans are 0 or 1. */
typedef struct jwwgaibu_header {
    int32_t MojiCode;      /* the file was read as UTF-8 (and is written so) */
    int32_t Zusun;         /* the file held "bz": coordinates in paper millimetres */
    int32_t WidF;          /* the file held "lw": S_Wid sends only then */
    int32_t IPointN;       /* "hp" records read */
    double Jikukaku;       /* "hk", as the host wrote it */
    double ZumenXsize;     /* "hzs" sheet size, mm */
    double ZumenYsize;
    double AreaX1, AreaY1, AreaX2, AreaY2; /* "hn" */
    double LGrpScale[16];  /* "hs": the scale of each layer group (100 for 1:100) */
    const char* ZumenFile; /* "file=" */
} jwwgaibu_header;

/* The host's current settings, from the first record of each kind. */
typedef struct jwwgaibu_current {
    int32_t CurLGrp, CurLay, CurCol, CurLtp, CurWid;
    int32_t CurMjs;                  /* text kind, 0: free size */
    double CurMjsW, CurMjsH, CurMjsD; /* its sizes when CurMjs is 0 */
    int32_t CurMjsC;                 /* its colour when CurMjs is 0 */
    const char* CurFont;             /* the host's font, "" when the file named none */
} jwwgaibu_current;

/* A layer group's or a layer's state and name. */
typedef struct jwwgaibu_name_state {
    int32_t Stat;
    const char* Name;
} jwwgaibu_name_state;

/* Size and colour of one text kind ("hcw", "hch", "hcd", "hcc"). */
typedef struct jwwgaibu_text_kind {
    double mw, mh, md;
    int32_t mc;
} jwwgaibu_text_kind;

/* One index point the user picked ("hp"). */
typedef struct jwwgaibu_index_point {
    int32_t flg; /* the slot was defined */
    double x, y;
    int32_t sta; /* suffix: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch" */
} jwwgaibu_index_point;

JWWGAIBU_API int jwwgaibu_get_header(const jwwgaibu_handle* jg, jwwgaibu_header* out);
JWWGAIBU_API int jwwgaibu_get_current(const jwwgaibu_handle* jg, jwwgaibu_current* out);
/* group 0..15 */
JWWGAIBU_API int jwwgaibu_get_group(const jwwgaibu_handle* jg, int32_t group, jwwgaibu_name_state* out);
/* group 0..15, layer 0..15 */
JWWGAIBU_API int jwwgaibu_get_layer(const jwwgaibu_handle* jg, int32_t group, int32_t layer,
                                    jwwgaibu_name_state* out);
/* kind 1..10 (Mojisyu, numbered from 1 as the host numbers them) */
JWWGAIBU_API int jwwgaibu_get_text_kind(const jwwgaibu_handle* jg, int32_t kind, jwwgaibu_text_kind* out);
/* i 1..356 ("hrgb", numbered from 1): packed r + g * 256 + b * 65536 */
JWWGAIBU_API int jwwgaibu_get_rgb(const jwwgaibu_handle* jg, int32_t i, int32_t* out);
/* slot 1..99 */
JWWGAIBU_API int jwwgaibu_get_index_point(const jwwgaibu_handle* jg, int32_t slot, jwwgaibu_index_point* out);

/* --- entities ----------------------------------------------------------------------- */

/* The kind codes: the entity index's yn, one array each. */
enum {
    JWWGAIBU_LINE = 1, JWWGAIBU_CIRCLE = 2, JWWGAIBU_ARC = 3, JWWGAIBU_TEXT = 4,
    JWWGAIBU_POINT = 5, JWWGAIBU_MARK = 6, JWWGAIBU_DIMENSION = 7, JWWGAIBU_BLOCK = 8,
    JWWGAIBU_SOLID2 = 9, JWWGAIBU_SOLID3 = 10, JWWGAIBU_SOLID4 = 11, JWWGAIBU_SOLIDC = 12,
    JWWGAIBU_SOLIDE = 13, JWWGAIBU_SOLIDO = 14, JWWGAIBU_SOLIDG = 15
};

/* Attributes every entity carries. */
typedef struct jwwgaibu_attr {
    int32_t IPNo; /* index-point number of the "hhp" record before it, 0 for none */
    int32_t LGrp; /* layer group 0..15 */
    int32_t Lay;  /* layer 0..15 */
    int32_t Col;  /* colour 1..9, 101..116; 10: a solid in its RGB Color */
    int32_t Ltp;  /* line type */
    int32_t Wid;  /* line width */
    int32_t Attr; /* bits: 1 "z1", 2 "z2", 4 "z3", 8 "z4", 16 "z5" */
} jwwgaibu_attr;

/* One entry of the entity index, in file order: kind code and position in its array. */
typedef struct jwwgaibu_entno {
    int32_t yn, no;
} jwwgaibu_entno;

typedef struct jwwgaibu_line {
    jwwgaibu_attr att;
    int32_t CrvNo; /* polyline group ("pl" ... "#"), 0 for none */
    double x1, y1, x2, y2;
} jwwgaibu_line;

typedef struct jwwgaibu_circle {
    jwwgaibu_attr att;
    double cx, cy, cr;
} jwwgaibu_circle;

/* An arc of an ellipse: point of parameter t (cr cos t, cr he sin t) in axes tilted by ka
 * degrees; sa to ea counter-clockwise, in degrees; he 1 for a circular arc. */
typedef struct jwwgaibu_arc {
    jwwgaibu_attr att;
    double cx, cy, cr, sa, ea, he, ka;
} jwwgaibu_arc;

typedef struct jwwgaibu_text {
    jwwgaibu_attr att;
    int32_t no, cc, cn;    /* keyword code 0 "ch" .. 9 "c2", base point 0..8, text kind */
    double mw, mh, md;     /* character width, height, spacing */
    double x1, y1, x2, y2; /* start point; direction vector (not a point) */
    const char* fo;        /* font name */
    const char* st;        /* the text */
} jwwgaibu_text;

typedef struct jwwgaibu_point {
    jwwgaibu_attr att;
    double px, py;
} jwwgaibu_point;

typedef struct jwwgaibu_mark {
    jwwgaibu_attr att;
    double px, py, bai, ang; /* the point, scale, angle in degrees */
    int32_t cod;             /* mark code -7..11 */
} jwwgaibu_mark;

typedef struct jwwgaibu_dimension {
    jwwgaibu_attr att;
    jwwgaibu_line lin; /* the dimension line */
    jwwgaibu_text txt; /* its text (txt.no is 2) */
} jwwgaibu_dimension;

typedef struct jwwgaibu_block {
    jwwgaibu_attr att;
    double px, py;   /* insertion point */
    const char* nam; /* block name */
} jwwgaibu_block;

/* Solids: Color is packed RGB, used when att.Col is 10. */
typedef struct jwwgaibu_solid2 {
    jwwgaibu_attr att;
    int32_t Color;
    double x1, y1, x2, y2;
} jwwgaibu_solid2;

typedef struct jwwgaibu_solid3 {
    jwwgaibu_attr att;
    int32_t Color;
    double x1, y1, x2, y2, x3, y3;
} jwwgaibu_solid3;

typedef struct jwwgaibu_solid4 {
    jwwgaibu_attr att;
    int32_t Color;
    double x1, y1, x2, y2, x3, y3, x4, y4;
} jwwgaibu_solid4;

/* "sc" (kind 12) and "se" (13): closing code fl. */
typedef struct jwwgaibu_solidc {
    jwwgaibu_attr att;
    int32_t Color;
    double cx, cy, cr, he, ka, sa, da;
    int32_t fl;
} jwwgaibu_solidc;

/* "so" (kind 14) and "sg" (15): inner radius ri. */
typedef struct jwwgaibu_solidd {
    jwwgaibu_attr att;
    int32_t Color;
    double cx, cy, cr, he, ka, sa, da;
    double ri;
} jwwgaibu_solidd;

/* Entities in the entity index (kind 0) or of one kind (1..15); 0 for another kind. */
JWWGAIBU_API int32_t jwwgaibu_entity_count(const jwwgaibu_handle* jg, int32_t kind);
/* The i-th entry of the index (0-based). */
JWWGAIBU_API int jwwgaibu_get_entno(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_entno* out);
/* The i-th entity of a kind (0-based, below jwwgaibu_entity_count). */
JWWGAIBU_API int jwwgaibu_get_line(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_line* out);
JWWGAIBU_API int jwwgaibu_get_circle(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_circle* out);
JWWGAIBU_API int jwwgaibu_get_arc(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_arc* out);
JWWGAIBU_API int jwwgaibu_get_text(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_text* out);
JWWGAIBU_API int jwwgaibu_get_point(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_point* out);
JWWGAIBU_API int jwwgaibu_get_mark(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_mark* out);
JWWGAIBU_API int jwwgaibu_get_dimension(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_dimension* out);
JWWGAIBU_API int jwwgaibu_get_block(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_block* out);
JWWGAIBU_API int jwwgaibu_get_solid2(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid2* out);
JWWGAIBU_API int jwwgaibu_get_solid3(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid3* out);
JWWGAIBU_API int jwwgaibu_get_solid4(const jwwgaibu_handle* jg, int32_t i, jwwgaibu_solid4* out);
/* kind JWWGAIBU_SOLIDC or JWWGAIBU_SOLIDE */
JWWGAIBU_API int jwwgaibu_get_solidc(const jwwgaibu_handle* jg, int32_t kind, int32_t i, jwwgaibu_solidc* out);
/* kind JWWGAIBU_SOLIDO or JWWGAIBU_SOLIDG */
JWWGAIBU_API int jwwgaibu_get_solidd(const jwwgaibu_handle* jg, int32_t kind, int32_t i, jwwgaibu_solidd* out);

/* --- commands: the C++ operations of the same names (exchange/README.md) ---------------
 * Each returns a status: JWWGAIBU_BAD_ARGUMENT for a NULL handle or text,
 * JWWGAIBU_OUT_OF_MEMORY, JWWGAIBU_INTERNAL; otherwise JWWGAIBU_OK, also for geometry
 * the library does not send. */

/* Mode of S_Col, S_Ltp, S_Mjs, S_PCol: a host number as it is, or a compact code. */
enum { JWWGAIBU_MODE_HOST = 0, JWWGAIBU_MODE_COMPACT = 1 };

JWWGAIBU_API int jwwgaibu_SendMem(jwwgaibu_handle* jg, const char* line);
JWWGAIBU_API int jwwgaibu_S_Init(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_Comment(jwwgaibu_handle* jg, const char* text);
JWWGAIBU_API int jwwgaibu_S_Area(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_StopJwwGaibu(jwwgaibu_handle* jg);

/* The host's write-back lines. "hd" first: the host deletes every entity it wrote into
 * the file, then draws the output. "he" and a message: the host shows it, draws nothing
 * (the buffer is replaced). "h#" and a notice: shown after drawing, the last one only;
 * never placed between a polyline's coordinate lines. */
JWWGAIBU_API int jwwgaibu_S_DeleteSelection(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_ErrorMessage(jwwgaibu_handle* jg, const char* message);
JWWGAIBU_API int jwwgaibu_S_Notice(jwwgaibu_handle* jg, const char* notice);

JWWGAIBU_API int jwwgaibu_S_LGrp(jwwgaibu_handle* jg, int32_t lgrp);
JWWGAIBU_API int jwwgaibu_S_Lay(jwwgaibu_handle* jg, int32_t lay);
JWWGAIBU_API int jwwgaibu_S_Col(jwwgaibu_handle* jg, int32_t col, int32_t mode);
JWWGAIBU_API int jwwgaibu_S_Ltp(jwwgaibu_handle* jg, int32_t ltp, int32_t mode);
JWWGAIBU_API int jwwgaibu_S_Wid(jwwgaibu_handle* jg, int32_t wid);
JWWGAIBU_API int jwwgaibu_S_Mjs(jwwgaibu_handle* jg, int32_t mjs, double mw, double mh, double md,
                                int32_t col, int32_t mode);
JWWGAIBU_API int jwwgaibu_S_Mbs(jwwgaibu_handle* jg, int32_t mbs);
JWWGAIBU_API int jwwgaibu_S_Font(jwwgaibu_handle* jg, const char* font);
JWWGAIBU_API int jwwgaibu_S_PCol(jwwgaibu_handle* jg, int32_t col, int32_t mode);
JWWGAIBU_API int jwwgaibu_S_SCol(jwwgaibu_handle* jg, int32_t col);
JWWGAIBU_API int jwwgaibu_S_SColRGB(jwwgaibu_handle* jg, int32_t r, int32_t g, int32_t b);
JWWGAIBU_API int jwwgaibu_S_Attr(jwwgaibu_handle* jg, int32_t att);
JWWGAIBU_API int jwwgaibu_S_CurAttr(jwwgaibu_handle* jg);

JWWGAIBU_API int jwwgaibu_S_Ten(jwwgaibu_handle* jg, double x, double y);
JWWGAIBU_API int jwwgaibu_S_Mark(jwwgaibu_handle* jg, double x, double y, double bai, double ang, int32_t cod);
JWWGAIBU_API int jwwgaibu_S_Line(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2);
JWWGAIBU_API int jwwgaibu_S_PLineStart(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_PLineEnd(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_PLineSet(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2);
JWWGAIBU_API int jwwgaibu_S_PLineReset(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_PLine(jwwgaibu_handle* jg);
JWWGAIBU_API int jwwgaibu_S_Circle(jwwgaibu_handle* jg, double x, double y, double r);
JWWGAIBU_API int jwwgaibu_S_Arc(jwwgaibu_handle* jg, double x, double y, double r, double sa, double ea,
                                double h, double ka);
/* no: keyword code 0 "ch" .. 9 "c2" */
JWWGAIBU_API int jwwgaibu_S_Text(jwwgaibu_handle* jg, int32_t no, double x1, double y1, double x2, double y2,
                                 const char* text);
JWWGAIBU_API int jwwgaibu_S_Dim(jwwgaibu_handle* jg, double lx1, double ly1, double lx2, double ly2,
                                double tx1, double ty1, double tx2, double ty2, const char* text);
JWWGAIBU_API int jwwgaibu_S_Solid2(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2);
JWWGAIBU_API int jwwgaibu_S_Solid3(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2,
                                   double x3, double y3);
JWWGAIBU_API int jwwgaibu_S_Solid4(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double x4, double y4);
JWWGAIBU_API int jwwgaibu_S_SolidC(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka,
                                   double sa, double da, int32_t cod);
JWWGAIBU_API int jwwgaibu_S_SolidD(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka,
                                   double sa, double da, int32_t cod);
JWWGAIBU_API int jwwgaibu_S_SolidO(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka,
                                   double sa, double da, double ri);
JWWGAIBU_API int jwwgaibu_S_SolidG(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka,
                                   double sa, double da, double ri);

/* Re-emission of the stored drawing: a1/a2 in 0..15 replace group/layer; a3..a7 replace
 * colour, line type, width, text colour, base point unless -1; a8 is the solid RGB when a3
 * is 10. S_EntAllp sends the lines of one curve number again as one polyline.
 * JWWGAIBU_STOPPED when the user held Esc (polled every hundred entities): the lines of
 * this re-emission are taken back, the commands sent before it stay, and the writer's
 * state is as before it. A command usually gives up then:
 *   if (jwwgaibu_S_EntAll(jg, -1, -1, -1, -1, -1, -1, -1, 0) == JWWGAIBU_STOPPED) ... */
JWWGAIBU_API int jwwgaibu_S_EntAll(jwwgaibu_handle* jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                   int32_t a5, int32_t a6, int32_t a7, int32_t a8);
JWWGAIBU_API int jwwgaibu_S_EntAllp(jwwgaibu_handle* jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                    int32_t a5, int32_t a6, int32_t a7, int32_t a8);

#ifdef __cplusplus
}
#endif

#endif /* JWWGAIBU_H */
