// The fuzz targets' large-block reuse must leave the sanitizer's checks on the model's
// arrays: scripts/fuzz runs this program before fuzzing, once per way of misusing a block
// that was handed out again, and expects the sanitizer to stop it each time.
// check <way>: 0 one past the end, 1 one before the start, 2 after free, 3 past the size
// asked inside the block's size class; any other way only reuses blocks and must pass.
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const int way = argc > 1 ? std::atoi(argv[1]) : -1;
    // A block of the size of a thousand dimensions, freed and handed out again, as the
    // model's blocks are from one input to the next.
    for (int i = 0; i < 3; ++i)
        std::vector<char>(256000).at(i) = 1;
    std::vector<char> block(256000);
    char* volatile data = block.data();
    std::vector<char> smaller(130000); // a 192 KB class: the rest of the class is not its own
    char* volatile inside = smaller.data();
    switch (way) {
    case 0:
        data[256000] = 1;
        break;
    case 1:
        data[-1] = 1;
        break;
    case 2:
        std::vector<char>().swap(block);
        data[10] = 1;
        break;
    case 3:
        inside[130000] = 1;
        break;
    default:
        data[255999] = inside[129999] = 1;
    }
    return 0;
}
