/*
 * Chooses the view a preview request asks for and keeps one drawing picture with the view it was
 * made for, handing it back only while that view matches.
 */
#include "app/dialog/preview/PreviewDrawing.h"

#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewPicture.h"

#include <utility>

namespace app {

PreviewView PreviewDrawing::ViewFor(const JwwGaibu::TJGdata& model, const PreviewRequest& request)
{
    if (request.view)
        return *request.view;
    // The extent is found on the first request without a view of its own and reused after that.
    if (!extent_)
        extent_ = PreviewPicture::Extent(model);
    return PreviewView(*extent_, request.width, request.height);
}

std::shared_ptr<const gui::Picture> PreviewDrawing::Kept(const PreviewView& view) const
{
    return drawing_ && view_ == view ? drawing_ : nullptr;
}

void PreviewDrawing::Keep(const PreviewView& view, std::shared_ptr<const gui::Picture> drawing)
{
    view_ = view;
    drawing_ = std::move(drawing);
}

} // namespace app
