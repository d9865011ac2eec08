/*
 * Gathers the error messages of the analytics client as compile-time string constants. They cover
 * setup, empty messages, gameplay ids, user identity and request ids.
 */
#pragma once

namespace zandle::xelor::analytics::sdk {

// The client's error texts, spelt once.
struct AnalyticsErrors {
  static constexpr const char* ENUM_ALREADY_CREATED = "The enum is already created.";
  static constexpr const char* EVENT_MESSAGE_EMPTY = "EventMessage must be not empty.";
  static constexpr const char* EVENT_MESSAGE_BATCH_EMPTY = "EventMessageBatch must be not empty.";
  static constexpr const char* ALREADY_INITIALIZED = "Analytics is already initialized.";
  // Setup has two texts because each names the call that must come first: Events.initialize here,
  // TrackingManager.Initialize in the next.
  static constexpr const char* EVENTS_NOT_INITIALIZED =
      "Analytics is not initialized. Call Events.initialize at first.";
  static constexpr const char* TRACKING_MANAGER_NOT_INITIALIZED =
      "Analytics is not initialized. Call TrackingManager.Initialize at first.";
  // Adjacent literals join into one string, so the space before a closing quote keeps the words
  // apart.
  static constexpr const char* GAMEPLAY_ID_REQUIRED =
      "GamePlayId must be specified for this method. Make sure that you specified GamePlayId for this method or "
      "method BeginGamePlay was called before this method.";
  static constexpr const char* CURRENT_GAMEPLAY_ID_NOT_DETECTED =
      "Current gamePlayId could not detected. Please check that you specified valid GamePlayId or you have called "
      "BeginGamePlay before.";
  // Concerns an id that was specified but has no context, while the two texts above concern an id
  // that is missing or not detected.
  static constexpr const char* GAMEPLAY_CONTEXT_NOT_FOUND =
      "GamePlayContext for the specified gamePlayId could not be found. Please check you called BeginGamePlay or "
      "ResumeGamePlay before.";
  static constexpr const char* USER_IDENTITY_REQUIRED = "User identity should be specified.";
  static constexpr const char* REQUEST_ID_INVALID = "Parameter 'requestId' must be valid, not empty GUID.";
  // Ends without a space because the text appended to it starts with one.
  static constexpr const char* INTERNAL_ANALYTIC_UNAVAILABLE =
      "You cannot use internal analytic, because you didn't determine appId and hostId.";
  // Appended to the text above when the failing call carried a web event or a page URL.
  static constexpr const char* USE_GOOGLE_ANALYTIC_METHODS =
      " Please use 'sendGAEvent' and 'sendGAPageView' for google analytic.";
};

}  // namespace zandle::xelor::analytics::sdk
