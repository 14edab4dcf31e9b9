/* The example command of examples/library/Midpoints.cpp in C over jwwgaibu.h: a point at
 * the midpoint of every selected line, the radius of every selected circle as a text, in
 * the host's current settings. Writes the same bytes as the C++ and Python examples.
 *   midpoints [FOLDER]   the exchange file in FOLDER, else beside the program */
#include <jwwgaibu.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int fail(const char* path, int status)
{
    fprintf(stderr, "midpoints: %s: %s\n", path, jwwgaibu_error_text(status, JWWGAIBU_ENGLISH));
    return 1;
}

int main(int argc, char** argv)
{
    /* The folder in UTF-8, also on Windows, where argv[1] is in the ANSI code page. */
    const char* folder = jwwgaibu_argument(argc, argv, 0);
    char* path;
    jwwgaibu_handle* jg;
    jwwgaibu_header header;
    jwwgaibu_current current;
    int32_t i, lines, circles;
    int status;

    if (folder != NULL) {
        path = malloc(strlen(folder) + sizeof "/JWC_TEMP.TXT");
        if (path == NULL)
            return 1;
        strcpy(path, folder);
        strcat(path, "/JWC_TEMP.TXT");
    } else {
        const char* beside = jwwgaibu_exchange_file_path();
        path = malloc(strlen(beside) + 1);
        if (path == NULL)
            return 1;
        strcpy(path, beside);
    }

    jg = jwwgaibu_create();
    if (jg == NULL)
        return 1;
    status = jwwgaibu_open(jg, path); /* also arms the writer */
    if (status != JWWGAIBU_OK) {
        fail(path, status);
        jwwgaibu_destroy(jg);
        free(path);
        return 1; /* nothing written: no stray exchange file */
    }
    jwwgaibu_get_header(jg, &header);
    jwwgaibu_get_current(jg, &current);
    if (header.Zusun) /* "bz" only when the file held it */
        jwwgaibu_SendMem(jg, "bz");

    /* Draw as the user draws now; points in the current colour too. */
    jwwgaibu_S_CurAttr(jg);
    jwwgaibu_S_PCol(jg, current.CurCol, JWWGAIBU_MODE_HOST);

    lines = jwwgaibu_entity_count(jg, JWWGAIBU_LINE);
    for (i = 0; i < lines; ++i) {
        jwwgaibu_line line;
        jwwgaibu_get_line(jg, i, &line);
        jwwgaibu_S_Ten(jg, (line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    }
    circles = jwwgaibu_entity_count(jg, JWWGAIBU_CIRCLE);
    for (i = 0; i < circles; ++i) {
        jwwgaibu_circle circle;
        char label[48] = "R";
        jwwgaibu_get_circle(jg, i, &circle);
        jwwgaibu_DToStr(circle.cr, label + 1, sizeof label - 1); /* as the host reads numbers */
        jwwgaibu_S_Text(jg, 0, circle.cx, circle.cy, 1, 0, label);
    }

    status = jwwgaibu_save(jg, path);
    for (i = 0; i < jwwgaibu_lost_count(jg); ++i)
        fprintf(stderr, "midpoints: characters lost in %s\n", jwwgaibu_command(jg, jwwgaibu_lost_line(jg, i)));
    if (status != JWWGAIBU_OK)
        fail(path, status);
    printf("%ld lines, %ld circles, %ld commands%s\n", (long)lines, (long)circles,
           (long)jwwgaibu_command_count(jg), status == JWWGAIBU_OK ? "" : " (not saved)");
    jwwgaibu_destroy(jg);
    free(path);
    return status == JWWGAIBU_OK ? 0 : 1;
}
